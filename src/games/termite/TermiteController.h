// TermiteController.h: one termite's state machine: walks to its part, eats it, walks to a
// rest point between rounds. Decisions about parts and rounds belong to the TermiteGameLogic.
// Owned by the level model; ticked by the game's per-frame fan-out.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "games/termite/TermiteState.h"

namespace nibblewick {

class PartModel;
class TermiteGameLogic;
class TermiteView;

class TermiteController {
 public:
  static constexpr float minSquaredDistance = 0.0016f;  // squared arrival distance (0.04 units)
  static constexpr float Y_HEIGHT_FOR_PART = 0.6f;      // highest part eaten, world units
  static constexpr float movingSpeed = 0.0008f;         // units per frame at full alignment, scale 1
  static constexpr float animationSpeed = 0.2f;         // animation rate per unit of walking speed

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

  int maggotId_;
  engine::Ref<TermiteView> view_;
  void (TermiteController::*myUpdate)() = nullptr;
};

}  // namespace nibblewick
