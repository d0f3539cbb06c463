// GameManager.h: the one long-lived controller of the game: the level counters, the ordered
// mini-games, the running game's logic and coin total. It loads each mini-game's scene behind
// the loading overlay, binds and ticks its logic, credits bite rewards with a flying coin at
// most once per second, relays upgrade purchases, and completes levels. It reaches the screens
// only through the GameView and the sounds only through the GameFeedback, both set by the game
// scene's builder. A component of the game scene, kept across mini-game loads; reachable
// through Instance().
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/BaseGameLogic.h"
#include "core/GameFeedback.h"
#include "core/GameInfo.h"
#include "core/GameView.h"
#include "core/OfflineEarnings.h"
#include "engine/flow/Routine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "persistence/IdleCurrencyDatabaseProperty.h"
#include "persistence/IntDatabaseProperty.h"

namespace nibblewick {

class GameManager : public engine::Component {
 public:
  using GameInfo = nibblewick::GameInfo;

  // The manager of the running game; null when none exists.
  static GameManager* Instance();

  // Scene values, set by the game scene's builder; not owned.
  engine::Ref<GameView> UIHandler;  // the screens: loading overlay, gameplay and level-complete panels
  engine::Ref<GameFeedback> fxManager;
  engine::Ref<engine::RectTransform> coinTemplate;  // flying coin: a UI element with a child text
  std::vector<GameInfo> gameInfos;                  // the mini-games; sorted into play order at creation

  // Run-time state.
  engine::Ref<engine::Camera> gameCamera;  // sees the mini-game; the scene's main camera
  double lastTimeAnimationDone = -100;     // game-clock seconds of the last flying-coin start

  BaseGameLogic* gameLogic() const { return gameLogic_.Get(); }
  GameInfo* currentGameInfo() const { return currentGameInfo_; }
  IdleCurrencyDatabaseProperty* totalGameCoin() const { return totalGameCoin_; }
  IntDatabaseProperty& levelIndex() { return *levelIndex_; }
  IntDatabaseProperty& levelNum() { return *levelNum_; }
  // The stored level number as this manager last read or wrote it: the store is asked once at
  // creation, not by every frame that wants to know.
  int LevelNumber() const { return levelNumber_; }
  // True from the request of a load until its logic is playing; no purchase, no pause save.
  bool IsLoading() const { return loading_; }

  // The save in the store was just replaced from outside (a pasted save code): the running
  // level is left, and the level the new save names is loaded from it. rewriteSave writes the
  // new save again once the running level's scene is gone, over whatever that level's creatures
  // stored in their last frames. Not while IsLoading().
  void RestartFromReplacedSave(std::function<void()> rewriteSave);

  // Debug actions, for developers only: 10000 x 10^10 coins; skip to the next mini-game.
  void AddCoin();
  void NextGame();
  // The developer's skip key: exactly one level on, into the next mini-game, fresh. On the
  // level-complete card that is the next-level button; in a level, the level is dropped with its
  // saved progress (so no later visit resumes it) and counted as passed.
  void SkipLevel();

  // Purchase relays, called through the UI handler after the screen charged the price.
  void OnSpeedBtnClicked();
  void OnHungerBtnClicked();
  void OnNumberBtnClicked();
  void OnManBtnClicked();

  // Sets the two level counters aside when the store holds them outside their domains; run at
  // creation, and on a save brought in from outside before it is accepted.
  static void SalvageDamagedCounters();

  // Canvas position of a world position seen by camera, for an element of canvas.
  static engine::Vector2 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                               engine::Vector3 position);

 protected:
  // Creation: counters, binding each record to its game data, the play order, Init() of all data.
  void Awake() override;
  // First start: loads the current mini-game.
  void Start() override;
  // Ticks the bound logic once per frame.
  void Update() override;
  // Saves the running level's progress when the app is paused.
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  // Starts the load routine for GetNextGameType(); IsLoading() from this call on.
  void BeginLoad();
  engine::Routine LoadGame(GameType gameType);
  GameType GetNextGameType();
  void OnGameFinished();
  // One level further: the next game of the cycle and the next level number.
  void AdvanceLevel();
  void MoveToNextGame();
  void OnCoinAdded(engine::Vector3 pos, MyCurrency::IdleCurrency idleCurrency);
  void OnCoinChanged(const MyCurrency::IdleCurrency& idleCurrency);
  // The sound and the cash icon's highlight of a credited reward.
  void ShowCredit();
  void BindGameData();
  void InitGameData(GameDataWrapper& data);
  void BindLogic(GameInfo& info);
  // A level playing again after the player left it: credits what the time away earned, in one
  // commit with forgetting the record, and shows it.
  void PayTimeAway();
  bool IsPlaying() const;

  bool isPrimary_ = false;  // false for a second manager, which does nothing
  bool loading_ = false;
  std::function<void()> rewriteSave_;  // set by RestartFromReplacedSave until the old scene is gone
  std::unique_ptr<IntDatabaseProperty> levelIndex_;
  std::unique_ptr<IntDatabaseProperty> levelNum_;
  int levelNumber_ = 1;  // levelNum_'s value; only this manager writes it
  engine::Ref<BaseGameLogic> gameLogic_;
  GameInfo* currentGameInfo_ = nullptr;                    // an element of gameInfos
  IdleCurrencyDatabaseProperty* totalGameCoin_ = nullptr;  // owned by the running game's data
  engine::ListenerToken completedToken_ = 0;
  engine::ListenerToken nextLevelToken_ = 0;
  OfflineEarnings offlineEarnings_;  // the running level's income, for its time away
};

}  // namespace nibblewick
