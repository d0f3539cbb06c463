// BaseGameLogic.h: base of every mini-game's logic: the contract with the GameManager (three
// events, the upgrade-track hooks, saving on pause), the per-bite earning rule, and the services
// a mini-game may use once bound (the manager, the sound and haptic feedback). A component of the
// mini-game's scene; the manager binds it during a load and ticks it once per frame.
#pragma once

#include <functional>
#include <memory>

#include "core/GameDataWrapper.h"
#include "core/GameFeedback.h"
#include "core/GameInfo.h"
#include "engine/flow/Event.h"
#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class GameManager;

class BaseGameLogic : public engine::Component {
 public:
  // Set by Bind() at load (the games' own tests set them by hand).
  GameInfo* gameInfo = nullptr;  // the manager's record of this mini-game
  GamePredefineData* speedData = nullptr;
  GamePredefineData* numberData = nullptr;        // value: the insect count
  GamePredefineData* additionGameData = nullptr;  // value: delay of the extra action, in seconds
  GamePredefineDataForHunger* hungerData = nullptr;
  std::shared_ptr<GameDataWrapper> gameDataWrapper;

  // Raised once when everything is eaten.
  engine::Event<> onGameLevelCompleted;
  // Raised with the level's progress, 0 to 1, whenever it changes.
  engine::Event<float> onProgressChangeEvent;
  // Raised for every paid bite: where (world position) and how much.
  engine::Event<engine::Vector3, MyCurrency::IdleCurrency> onCoinRewardReceived;
  // Raised with the progress, 0 to 1, of the pending extra action.
  engine::Event<float> manAction;

  bool isGameOver = false;    // the level is complete: no more saving, sounds muted
  float speedMultiplier = 1;  // scene value: factor on creature speed (bug and mosquito games)
  int profitMultiplier = 1;   // scene value: factor on the per-bite reward

  float gameProgress() const { return gameProgress_; }
  MyCurrency::IdleCurrency coinRewardPerBite() const { return coinRewardPerBite_; }
  void SetcoinRewardPerBite(MyCurrency::IdleCurrency reward) { coinRewardPerBite_ = reward; }

  // Which mini-game this logic plays; the manager refuses a logic of another game.
  virtual GameType LogicGameType() const = 0;
  // Called once per frame by the manager while this logic is bound and exists.
  virtual void Tick() {}
  // Called once per load, before LoadLevelData(); afterwards the level is playable.
  virtual void LoadGame() = 0;
  // Called after a purchase on the extra track (already advanced and stored).
  virtual void OnManDataUpdated() {}
  // Called after a purchase on the number track: add one creature and call OnNewBugAdded().
  virtual void OnNumberDataUpdated() = 0;
  // Called after a purchase on the hunger track: apply the new hunger row.
  virtual void OnHungerDataUpdated() = 0;
  // Called after a purchase on the speed track: apply the new speed to every creature.
  virtual void OnSpeedDataUpdated() = 0;
  // Called when the app is paused and the level is not over: store the level's progress.
  virtual void SaveGameProgress() = 0;
  // Called right after LoadGame(): restore progress, create the creatures, report progress.
  virtual void LoadLevelData() = 0;

  // Called by the manager during a load, before LoadGame(): the record's data and tracks into the
  // fields above, and the services this logic uses until its scene is replaced. The feedback
  // may be null: the logic then plays no sound and no vibration.
  void Bind(GameManager& manager, GameInfo& info, engine::Ref<GameFeedback> feedback);
  // Last step of a load: computes the per-bite reward from the earning rule.
  void OnGameLoaded();
  // startingValue multiplied by mul, level times over (none for level 0 or below).
  static MyCurrency::IdleCurrency GetValueExpValue(MyCurrency::IdleCurrency startingValue, float mul, int level);
  // Tweens 0 to 1 over delay seconds into the manAction listeners present now; then runs action.
  void DelayCallForManAction(float delay, std::function<void()> action);
  // Sets the mute flag of every active audio source in this logic's object tree.
  void MuteAllAudioSourcesOfTheGame(bool mute);
  void PlayHapticLite();
  void PlayHapticMedium();
  void PlayHapticHeavy();

 protected:
  BaseGameLogic() = default;
  BaseGameLogic(const BaseGameLogic&) = default;

  // The manager that bound this logic; null when unbound or gone. Routines that must outlive
  // this logic's frames run on it.
  GameManager* Manager() const { return manager_.Get(); }
  // Sound effects are allowed; false while no feedback is bound.
  bool IsSoundOn() const;

  void OnProgressUpdate(float progress);
  void GiveCoinToPlayer(engine::Vector3 pos, MyCurrency::IdleCurrency idleCurrency);
  // One more insect: the reward grows by the earning multiplier once.
  void OnNewBugAdded();

 private:
  float gameProgress_ = 0;
  MyCurrency::IdleCurrency coinRewardPerBite_;
  engine::Ref<GameManager> manager_;    // not owned
  engine::Ref<GameFeedback> feedback_;  // not owned
};

}  // namespace nibblewick
