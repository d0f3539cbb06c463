// TermiteGameLogic.h: the termite mini-game: builds the level from its template, spawns
// termites at rest points, hands out parts, pays for every eaten part, saves and restores the
// level's progress, applies the upgrades and completes when the last termite retires.
// A component of the termite scene; the GameManager binds and ticks it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/BaseGameLogic.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Event.h"
#include "engine/flow/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "games/termite/LevelModel.h"
#include "games/termite/TermiteController.h"
#include "games/termite/TermiteView.h"
#include "games/termite/WalkableSurfaces.h"
#include "persistence/FrameAction.h"

namespace nibblewick {

class TermiteGameLogic : public BaseGameLogic {
 public:
  TermiteGameLogic() = default;

  // Authored.
  engine::Ref<engine::AudioSource> termiteEatSound;
  engine::Ref<TermiteView> termiteViewTemplate;
  std::vector<engine::Ref<TargetObjectView>> levelViewTemplate;  // the first one is played
  float timeReqToEatOnePart = 4;                                 // seconds of eating per part at the first hunger row
  std::vector<engine::Ref<engine::AudioSource>> biteSounds;

  // Run time.
  engine::Ref<TargetObjectView> levelViewInstance;
  std::unique_ptr<LevelModel> levelModel;
  engine::Event<> myUpdate;  // the Tick of every active termite, in order of creation
  engine::Event<TermiteController&> onPartFinishEvent;

  GameType LogicGameType() const override { return GameType::Termite_game; }
  void Tick() override;
  void LoadGame() override;
  void LoadLevelData() override;
  void OnNumberDataUpdated() override;
  void OnHungerDataUpdated() override;
  void OnSpeedDataUpdated() override;
  void SaveGameProgress() override { StoreLevelData(); }

  // Called by the termites.
  void PartRequestByTermite(TermiteController& t);
  void OnReadyForNextPart(TermiteController& t);
  void OnEating();
  void LeftPart(TermiteController& t, PartModel& part);
  void OnPartFinished(TermiteController& t);
  void OnIdlePointReached(TermiteController& t);

  void AddTermite();
  void UpdateTermiteWalkingSpeed(float speed);
  void UpdateTermiteEatSpeed(float biteTime);
  // "progress_" followed by the level's id.
  std::string ProgressKey() const;
  // The floor and the standing parts as they are this frame.
  const WalkableSurfaces& walkableSurfaces() const { return walkable_; }
  // Moves on whenever a part may have moved, appeared or gone (a physics step moved pieces, a
  // part was eaten, a piece was let drop, the level was built or restored); while it stands
  // still, a part's world position read before is its position now.
  std::uint64_t PartPosesVersion() const { return partPosesVersion_; }

 protected:
  void LateUpdate() override { CommitFinishesThisFrame(); }
  void OnDisable() override { CommitFinishesThisFrame(); }

 private:
  void UpdateSortingList();
  PartModel* GetTarget() const;
  void MoveTermiteToWardsRestPoint(TermiteController& t);
  // A part came back free, or physics simulated a step (pieces may have moved), since the last sort.
  bool PartOrderMayHaveChanged() const;
  // Called when the last termite gave the part up.
  void LowerOutOfReach(PartModel& part);
  void CheckPhysics();
  void PartsMayHaveMoved() { ++partPosesVersion_; }
  void UpdateWalkableSurfaces();
  // Nothing that walkable_ was read from has changed since: the same level with the same parts
  // eaten, the same floor, and no pose, parent or activity changed in the trees of the parts.
  bool WalkableUpToDate() const;
  // The part's footing read at stamp readAt may differ now; always when it was not read from
  // this level.
  bool FootingMayHaveChanged(std::size_t part, bool readFromThisLevel, std::uint64_t readAt) const;
  void ReadFooting(std::size_t part);
  // Fills walkableRoots_; false when a part's object does not lie under the level view.
  bool CollectPartRoots();
  void UpdateGameProgress();
  void StoreLevelData();
  void CommitFinishesThisFrame();
  engine::Routine SpawnTermites(engine::Ref<TermiteGameLogic> self);
  engine::Transform& RandomRestPoint();
  float CurrentBiteTime() const { return hungerData->GetCurrentLevelData().biteTime; }
  // Seconds of eating per part at a hunger row's bite time.
  float PartEatingTime(float biteTime) const;

  std::vector<engine::ListenerToken> tickTokens_;  // by maggotId
  bool partOrderStale_ = false;                    // a part left by a termite waits at the end of nearrestPart
  std::uint64_t stepsAtLastSort_ = 0;              // PhysicsWorld::SimulatedSteps() when nearrestPart was sorted
  engine::Ref<engine::BoxCollider> floor_;         // the scene's floor, when it has one
  // What a part gives walkable_: its box collider, looked up once per level, and the world box
  // read from it last (none while the part is eaten, gone or inactive).
  struct PartFooting {
    engine::Ref<engine::BoxCollider> collider;
    std::optional<WalkBox> box;
  };
  std::vector<PartFooting> footings_;  // by part id
  // What walkable_ was last read from: the level, its eaten parts, the floor's presence, and
  // the change stamp taken then; walkableStale_ while a part lies outside the level view.
  const LevelModel* walkableLevel_ = nullptr;
  int walkableEaten_ = 0;
  bool walkableHadFloor_ = false;
  std::uint64_t walkableStamp_ = 0;
  bool walkableStale_ = true;
  // The level view's children that hold the parts (the chair, the pieces that fell off it): the
  // termites walk under the view too, and their every step would count as a change of the view.
  std::vector<engine::Ref<engine::GameObject>> walkableRoots_;
  WalkableSurfaces walkable_;
  std::uint64_t partPosesVersion_ = 1;  // see PartPosesVersion; 0 is no version
  // Open from the first part finished in a frame to the end of the frame: the level's record is
  // stored once and the commit holds every coin paid for those parts with the record that has
  // them eaten. The record holds every part, so storing it at each finished part cost the size
  // of the level as many times a frame as termites finished.
  FrameAction finishesThisFrame_;
};

}  // namespace nibblewick
