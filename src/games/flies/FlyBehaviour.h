// FlyBehaviour.h: one fly of the flies game: a small state machine that hands its paths to a
// spline follower, eats the cake part it was sent to and reports back to the game, which
// makes every decision. A component on a fly cloned from the scene's template; its step runs
// in the update phase.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/numbers/Math.h"
#include "engine/path/PathContainer.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"
#include "games/flies/CakePartView.h"
#include "games/flies/FlyState.h"
#include "input/WorldUIButton.h"

namespace nibblewick {

class FliesGameLogic;
class FlyBoostView;

class FlyBehaviour : public engine::Component {
 public:
  static constexpr float kSpeedDivisor = 5;  // speed track value per world unit per second
  static constexpr float kTapBoostSeconds = 2;
  static constexpr float kTapBoostFactor = 2;

  FlyBehaviour() = default;
  // A copy takes the authored links, remapped into the copied tree.
  FlyBehaviour(const FlyBehaviour& other);

  // Authored.
  engine::Ref<engine::SplinePathFollower> pathFollower;  // its transform is where the fly is
  engine::Ref<engine::PathContainer> pathManager;
  std::vector<engine::Ref<engine::Transform>> wayPoints;  // one per path point
  engine::Ref<WorldUI::WorldUIButton> worldUIButton;      // on the follower's object
  engine::Ref<engine::Animator> animator;                 // states "Fly" and "Eat"
  engine::Ref<FlyBoostView> boostView;                    // disabled until a tap boost starts

  // Run time.
  FliesGameLogic* fliesGameLogic = nullptr;  // the game; outlives its flies
  bool isNearToCake = false;
  int totalPartEat = 0;  // parts since the fly last rested

  FlyState flyState() const { return flyState_; }
  CakePartView* targetPart() const { return targetPart_.Get(); }
  float biteTime() const { return biteTime_; }
  void SetbiteTime(float seconds) { biteTime_ = seconds; }
  float backupSpeed() const { return backupSpeed_; }
  void SetbackupSpeed(float unitsPerSecond) { backupSpeed_ = unitsPerSecond; }
  engine::Vector3 FlyingPosition() const;

  // Called once by the game right after the fly is created.
  void Init(FliesGameLogic& gameLogic);
  void SetCakePart(CakePartView* cakePartView);
  // path: world positions, at least one per waypoint transform (surplus ones are ignored).
  void StartFromFirstWaypoint(const std::vector<engine::Vector3>& path, bool SnapToFirstPoint);
  // speed: the speed track's value.
  void SetSpeed(float speed);
  void SetState(FlyState state);
  void SwitchAnimation(FlyState state);

  // Doubles the flying speed for kTapBoostSeconds; the tap target is off meanwhile.
  void StartTapBoost();
  bool IsBoosted() const { return isBoosted_; }

 protected:
  void Update() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  void OnPathEnd();
  void OnReadyForTarget();
  void OnEating();
  void EndTapBoost();

  FlyState flyState_ = FlyState::idle;
  void (FlyBehaviour::*action)() = nullptr;  // the state's per-frame handler
  engine::Ref<CakePartView> targetPart_;
  float biteTime_ = 1;     // seconds of eating that finish a part
  float backupSpeed_ = 0;  // world units per second, saved while a tap boost runs
  bool isBoosted_ = false;
};

}  // namespace nibblewick
