// TermiteController.h: one termite's state machine: walks to its part, eats it, walks to a
// rest point between rounds. Decisions about parts and rounds belong to the TermiteGameLogic.
// Owned by the level model; ticked by the game's per-frame fan-out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "games/termite/TermiteState.h"

namespace nibblewick {

class PartModel;
class TermiteGameLogic;
class TermiteView;
class WalkableSurfaces;

class TermiteController {
 public:
  static constexpr float minSquaredDistance = 0.0016f;  // squared arrival distance (0.04 units)
  static constexpr float Y_HEIGHT_FOR_PART = 0.6f;      // highest part eaten, world units
  static constexpr float movingSpeed = 0.0008f;         // units per frame at full alignment, scale 1
  static constexpr float animationSpeed = 0.2f;         // animation rate per unit of walking speed
  static constexpr float fallingSpeed = 1.5f;           // metres per second down, once its footing went

  explicit TermiteController(int maggotId) : maggotId_(maggotId) {}

  float speedScale = 1;
  TermiteGameLogic* gameLogic = nullptr;  // owns this termite through its level model
  PartModel* targetPart = nullptr;        // owned by the level model
  TermiteState maggorState = TermiteState::Idle_No_Target;
  engine::Ref<engine::Transform> idlePointOutSideOfCamera;
  float targetProgress = 4;  // seconds of eating that finish a part
  int totalPartAteOnRound = 0;

  int maggotId() const { return maggotId_; }
  TermiteView* view() const;
  void SetView(TermiteView& view);

  // Runs the current state's handler; called once per run of the game's fan-out.
  void Tick();
  // Stores the state, binds its handler (first run on the next Tick) and updates the view.
  void SwitchState(TermiteState termiteState);
  void UpdateWalkingSpeed(float speed);

 private:
  void HasNoTarget();
  void MoveToTarget();
  void EatToTarget();
  void ReadyForNextTarget();
  void NoTargetLeft() {}
  void MovingToRestPoint();
  void IdleTarmiteBehaviout() {}
  // One frame's step towards goal; true when already arrived (nothing moved).
  bool StepTowards(engine::Vector3 goal);
  // One frame's step along the route over the level's surfaces to goal; true when already at
  // goal.
  bool WalkTowards(engine::Vector3 goal);
  const WalkableSurfaces* Ground() const;  // null without a game
  void Plan(const WalkableSurfaces& ground, engine::Vector3 goal);
  bool RouteIsStale(const WalkableSurfaces& ground, engine::Vector3 goal) const;
  // One frame's drop when nothing holds the termite up; false when it stands.
  bool Falls();
  // Where targetPart is, read from its transform again only once the game logic saw the parts
  // move, appear or go since the last read; none without a target or once its object is gone.
  // The walk and the meal ask every frame, and in a large swarm the part's transform and the
  // copy of the chair above it were cold memory at every frame of every termite.
  std::optional<engine::Vector3> TargetPosition();

  int maggotId_;
  engine::Ref<TermiteView> view_;
  void (TermiteController::*myUpdate)() = nullptr;
  // The corners on the way to routeGoal_, planned when a walk starts and again when the goal
  // moves or the surface of the next corner goes; kept to be refilled without allocating.
  std::vector<engine::Vector3> route_;
  std::size_t nextCorner_ = 0;  // the first corner of route_ not yet reached
  engine::Vector3 routeGoal_;
  bool planned_ = false;
  bool routed_ = false;  // a way over surfaces was found; without one the termite walks straight
  // TargetPosition's last read: of which part, at which of the logic's part pose versions.
  const PartModel* positionOf_ = nullptr;
  std::uint64_t positionVersion_ = 0;
  engine::Vector3 targetPosition_;
};

}  // namespace nibblewick
