// TermiteController.cpp: the termite state handlers: walking, eating, giving up and resting.
#include "games/termite/TermiteController.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "games/termite/PartModel.h"
#include "games/termite/TermiteGameLogic.h"
#include "games/termite/TermiteView.h"
#include "games/termite/WalkableSurfaces.h"

namespace nibblewick {
namespace {

// Runs one termite as a state machine: SwitchState binds a handler and each Tick runs it, unless
// the termite is falling. The walking handlers follow a planned route corner by corner, and on
// arrival start eating or report to the game logic. Eating adds frame time to the part, and the
// game logic decides what follows. Until a view is set and SwitchState has been called, Tick does
// nothing.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Dot(a - b, a - b); }

}  // namespace

TermiteView* TermiteController::view() const { return view_.Get(); }

void TermiteController::SetView(TermiteView& view) { view_ = engine::Ref<TermiteView>(&view); }

void TermiteController::Tick() {
  // Falls() also moves the termite, so a tick spent falling skips the state's handler.
  if (myUpdate == nullptr || !view_ || Falls()) return;
  (this->*myUpdate)();
}

// A termite keeps to the floor and the chair; once the piece under it is eaten or drops, it
// falls, and decides and walks on where it lands. One that found no way over the surfaces
// walks straight and is not pulled down on the way. One off every surface with nothing below
// it (led off the floor by a piece that left it) has nowhere to land: it used to hang there
// "falling" without moving, its state never ran again, so it never retired and the level never
// ended; it walks on from where it is instead.
bool TermiteController::Falls() {
  const WalkableSurfaces* ground = Ground();
  if (ground == nullptr || (planned_ && !routed_)) return false;
  engine::Transform& t = *view_->myTransform;
  if (ground->Supports(t.Position()) || !ground->HasSurfaceUnder(t.Position())) return false;
  t.SetPosition(ground->Dropped(t.Position(), fallingSpeed * view_->engine().Time().deltaTime));
  planned_ = false;
  return true;
}

void TermiteController::SwitchState(TermiteState termiteState) {
  maggorState = termiteState;
  // A new state may have another goal; clearing the plan also ends the exemption from falling that
  // a straight walk has.
  planned_ = false;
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
  // A speed of 0.2 gives scale 1, the scale for which movingSpeed is stated.
  speedScale = speed * 5;
  if (view_) view_->SetAnimationSpeed(speed * animationSpeed);
}

void TermiteController::HasNoTarget() { gameLogic->PartRequestByTermite(*this); }

bool TermiteController::StepTowards(engine::Vector3 goal) {
  engine::Transform& t = *view_->myTransform;
  const engine::Vector3 offset = goal - t.Position();
  // Returning here also keeps a zero offset from being normalized below.
  if (engine::Vector3::Dot(offset, offset) <= minSquaredDistance) return true;
  const engine::Vector3 forward = t.Forward();
  const float alignment = engine::Vector3::Dot(offset.Normalized(), forward);
  // At scale 1, an alignment of 0.5 gives a step of 0.0004, while a goal to the side or behind
  // gives 0.00016, so the termite creeps while it turns.
  const float step = (alignment > 0 ? alignment * movingSpeed : movingSpeed * 0.2f) * speedScale;
  t.SetPosition(engine::Vector3::MoveTowards(t.Position(), goal, step));
  const float dt = view_->engine().Time().deltaTime;
  // The offset is not normalized, so a distant goal outweighs the old heading and turns the
  // termite faster than a near one.
  t.SetForward(engine::Vector3::Lerp(forward, offset, dt * 3 * speedScale));
  return false;
}

const WalkableSurfaces* TermiteController::Ground() const {
  return gameLogic != nullptr ? &gameLogic->walkableSurfaces() : nullptr;
}

bool TermiteController::WalkTowards(engine::Vector3 goal) {
  const WalkableSurfaces* ground = Ground();
  if (ground == nullptr || ground->Empty()) return StepTowards(goal);
  engine::Transform& t = *view_->myTransform;
  if (RouteIsStale(*ground, goal)) Plan(*ground, goal);
  // StepTowards does not move within arrival distance, so reached corners must be passed here or
  // the termite would stay at the first one.
  while (nextCorner_ < route_.size() && SquaredDistance(route_[nextCorner_], t.Position()) <= minSquaredDistance) {
    ++nextCorner_;
  }
  if (nextCorner_ == route_.size()) return StepTowards(goal);
  StepTowards(route_[nextCorner_]);
  return false;
}

// A goal that no chain of surfaces leads to (a piece still falling, one hanging out of reach)
// is walked to over the surfaces as far as the spot under it at the termite's height or below,
// and straight from there.
void TermiteController::Plan(const WalkableSurfaces& ground, engine::Vector3 goal) {
  const engine::Vector3 from = view_->myTransform->Position();
  routed_ = ground.Route(from, goal, route_);
  if (!routed_) {
    const engine::Vector3 under = ground.Dropped({goal.x, from.y, goal.z}, from.y + 1);
    // routed_ stays false even when this second route is found, so Falls() leaves the termite
    // alone on the final straight stretch.
    if (ground.Route(from, under, route_)) route_.push_back(under);
  }
  nextCorner_ = 0;
  routeGoal_ = goal;
  planned_ = true;
}

// The goal is compared with the one planned for, not with last frame's, so slow drift adds up
// until it exceeds kReach and forces a new plan.
bool TermiteController::RouteIsStale(const WalkableSurfaces& ground, engine::Vector3 goal) const {
  return !planned_ || SquaredDistance(goal, routeGoal_) > WalkableSurfaces::kReach * WalkableSurfaces::kReach ||
         (nextCorner_ < route_.size() && !ground.Supports(route_[nextCorner_]));
}

std::optional<engine::Vector3> TermiteController::TargetPosition() {
  if (targetPart == nullptr) return std::nullopt;
  if (gameLogic != nullptr && targetPart == positionOf_ && gameLogic->PartPosesVersion() == positionVersion_) {
    return targetPosition_;
  }
  if (!targetPart->transform) return std::nullopt;
  targetPosition_ = targetPart->transform->Position();
  positionOf_ = targetPart;
  positionVersion_ = gameLogic != nullptr ? gameLogic->PartPosesVersion() : 0;
  return targetPosition_;
}

void TermiteController::MoveToTarget() {
  const std::optional<engine::Vector3> target = TargetPosition();
  if (target && WalkTowards(*target)) SwitchState(TermiteState::Eating_Target);
}

void TermiteController::EatToTarget() {
  const std::optional<engine::Vector3> target = TargetPosition();
  if (!target) return;
  const engine::Vector3 partPosition = *target;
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
  if (WalkTowards(idlePointOutSideOfCamera->Position())) gameLogic->OnIdlePointReached(*this);
}

}  // namespace nibblewick
