// TermiteController.cpp: the termite state handlers: walking, eating, giving up and resting.
#include "games/termite/TermiteController.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "games/termite/PartModel.h"
#include "games/termite/TermiteGameLogic.h"
#include "games/termite/TermiteView.h"

namespace nibblewick {

TermiteView* TermiteController::view() const { return view_.Get(); }

void TermiteController::SetView(TermiteView& view) { view_ = engine::Ref<TermiteView>(&view); }

void TermiteController::Tick() {
  if (myUpdate != nullptr && view_) (this->*myUpdate)();
}

void TermiteController::SwitchState(TermiteState termiteState) {
  maggorState = termiteState;
  switch (termiteState) {
    case TermiteState::Idle_No_Target: myUpdate = &TermiteController::HasNoTarget; break;
    case TermiteState::Moving_Towards_Target: myUpdate = &TermiteController::MoveToTarget; break;
    case TermiteState::Eating_Target: myUpdate = &TermiteController::EatToTarget; break;
    case TermiteState::Ready_For_Next: myUpdate = &TermiteController::ReadyForNextTarget; break;
    case TermiteState::No_target_Left: myUpdate = &TermiteController::NoTargetLeft; break;
    case TermiteState::Moving_Towards_Idle_Point: myUpdate = &TermiteController::MovingToRestPoint; break;
    case TermiteState::Idle: myUpdate = &TermiteController::IdleTarmiteBehaviout; break;
  }
  if (view_) view_->SetState(termiteState);
}

void TermiteController::UpdateWalkingSpeed(float speed) {
  speedScale = speed * 5;
  if (view_) view_->SetAnimationSpeed(speed * animationSpeed);
}

void TermiteController::HasNoTarget() { gameLogic->PartRequestByTermite(*this); }

bool TermiteController::StepTowards(engine::Vector3 goal) {
  engine::Transform& t = *view_->myTransform;
  const engine::Vector3 offset = goal - t.Position();
  if (engine::Vector3::Dot(offset, offset) <= minSquaredDistance) return true;
  const engine::Vector3 forward = t.Forward();
  const float alignment = engine::Vector3::Dot(offset.Normalized(), forward);
  const float step = (alignment > 0 ? alignment * movingSpeed : movingSpeed * 0.2f) * speedScale;
  t.SetPosition(engine::Vector3::MoveTowards(t.Position(), goal, step));
  const float dt = view_->engine().Time().deltaTime;
  t.SetForward(engine::Vector3::Lerp(forward, offset, dt * 3 * speedScale));
  return false;
}

void TermiteController::MoveToTarget() {
  if (targetPart == nullptr || !targetPart->transform) return;
  if (StepTowards(targetPart->transform->Position())) SwitchState(TermiteState::Eating_Target);
}

void TermiteController::EatToTarget() {
  if (targetPart == nullptr || !targetPart->transform) return;
  const engine::Vector3 partPosition = targetPart->transform->Position();
  const engine::Vector3 offset = partPosition - view_->myTransform->Position();
  if (engine::Vector3::Dot(offset, offset) > minSquaredDistance) {
    SwitchState(TermiteState::Moving_Towards_Target);
  } else if (partPosition.y > Y_HEIGHT_FOR_PART) {
    gameLogic->LeftPart(*this, *targetPart);
  } else {
    gameLogic->OnEating();
    targetPart->progress += view_->engine().Time().deltaTime;
    if (targetPart->progress > targetProgress) gameLogic->OnPartFinished(*this);
  }
}

void TermiteController::ReadyForNextTarget() { gameLogic->OnReadyForNextPart(*this); }

void TermiteController::MovingToRestPoint() {
  if (!idlePointOutSideOfCamera) return;
  if (StepTowards(idlePointOutSideOfCamera->Position())) gameLogic->OnIdlePointReached(*this);
}

}  // namespace nibblewick
