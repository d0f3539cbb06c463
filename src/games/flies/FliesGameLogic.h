// FliesGameLogic.h: the flies mini-game: flies come along an authored route to a layered cake,
// eat its pieces one at a time, rest between rounds; a character shoos them off at intervals
// once a piece has been eaten; a tapped fly flies twice as fast for 2 s. Pays for every eaten
// piece, saves and restores the pieces' eating times, completes when the cake is gone.
// A component of the flies scene; the GameManager binds and ticks it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/BaseGameLogic.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Routine.h"
#include "engine/numbers/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "games/flies/AnimatedCharacter.h"
#include "games/flies/CakeGameLevelView.h"
#include "games/flies/FlyBehaviour.h"
#include "games/progress/LevelProgressData.h"
#include "persistence/FrameAction.h"

namespace nibblewick {

class FliesGameLogic : public BaseGameLogic {
 public:
  static constexpr const char* kShooTimer = "LoopCharacterAnimation";

  FliesGameLogic() = default;

  // Authored.
  engine::Ref<CakeGameLevelView> cakeGameLevelView;
  // The route: points[0] next to the cake, points[2] at the rest area; the children of each
  // are the candidate positions of that route point.
  std::vector<engine::Ref<engine::Transform>> points;
  std::vector<engine::Ref<engine::Transform>> flyAwayPoints;  // escape route, [0] nearest the cake
  engine::Ref<engine::Transform> spawnPoints;                 // its children are spawn places
  engine::Ref<AnimatedCharacter> animatedCharacter;
  engine::Ref<FlyBehaviour> flyBehaviourTemplate;
  engine::Ref<engine::AudioSource> flyingSound;
  std::vector<engine::Ref<engine::AudioSource>> biteSounds;
  std::vector<engine::Ref<engine::AudioSource>> reactionSounds;

  // Run time.
  // Not eaten, not taken; flies take the front and a shooed fly's part goes back there.
  std::deque<CakePartView*> remainingParts;
  std::vector<CakePartView*> partsEatenByFlies;  // owned by the cake's tree
  std::vector<engine::Ref<FlyBehaviour>> flies;
  LevelProgressData progressData;
  bool isCakeFirstPartFinished = false;

  GameType LogicGameType() const override { return GameType::FliesGame; }
  void LoadGame() override;
  void LoadLevelData() override;
  void OnNumberDataUpdated() override;
  void OnHungerDataUpdated() override;
  void OnSpeedDataUpdated() override;
  void OnManDataUpdated() override {}
  void SaveGameProgress() override { StoreLevelData(); }

  // Called by the flies.
  void RequestCakePartByFly(FlyBehaviour& fly);
  void OnCakePartFinish(FlyBehaviour& fly, CakePartView& part);
  void OnReachedToRestPoint(FlyBehaviour& fly);
  // Called through a fly's tap target.
  void OnFlyClicked(FlyBehaviour& fly);

  void GenerateFly();
  void DoFlyAwayFromCake();
  std::vector<engine::Vector3> GetForwardPath();
  std::vector<engine::Vector3> GetReversePath();
  std::vector<engine::Vector3> GetRandomPointNearCakePath();
  std::vector<engine::Vector3> GetReversePathForFlyAway();
  std::vector<engine::Vector3> GetForwardPathForFlyAway();
  // "fly_progress_" followed by the cake's level id.
  std::string ProgressKey() const;
  // Stores the cake's record; called at every upgrade and pause, and once at the end of each
  // frame in which parts were finished (see finishesThisFrame_).
  void StoreLevelData();

 protected:
  // While the shoo timer waits, its progress (always 0 here) goes to the extra button.
  void Update() override;
  void LateUpdate() override { CommitFinishesThisFrame(); }
  void OnDisable() override { CommitFinishesThisFrame(); }

 private:
  void UpdateProgress();
  void CommitFinishesThisFrame();
  void UpdateSound();
  void StartShooTimer();
  void LoopCharacterAnimation();
  void StartTripFromRest(FlyBehaviour& fly);
  CakePartView* TakeFirstRemaining();
  void DoPartLeftUnfinished(FlyBehaviour& fly);
  void PlayRandom(const std::vector<engine::Ref<engine::AudioSource>>& sounds);
  void ApplyRecord(const LevelProgressData& record);
  engine::Vector3 RandomChildPosition(const engine::Ref<engine::Transform>& routePoint);
  engine::Routine SpawnFlies(int totalFlies);
  float CurrentBiteTime() const { return hungerData->GetCurrentLevelData().biteTime; }

  int edibleParts_ = 0;  // pieces of the cake that can be eaten
  // Open from the first part finished in a frame to the frame's late update, where the cake's
  // record is stored once and the commit holds every coin paid for those parts with the record
  // that has them eaten. The record holds every piece, so storing it at each finished part cost
  // the size of the cake as many times a frame as flies finished.
  FrameAction finishesThisFrame_;
};

}  // namespace nibblewick
