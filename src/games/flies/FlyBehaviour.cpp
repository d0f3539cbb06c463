// FlyBehaviour.cpp
#include "games/flies/FlyBehaviour.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/scene/GameObject.h"
#include "games/flies/FliesGameLogic.h"
#include "games/flies/FlyBoostView.h"

namespace nibblewick {

using engine::Vector3;

// Drives one fly as a small state machine. SetState picks the handler that Update runs each frame,
// the end of a path moves the fly on through OnPathEnd, and the choice of a cake part is left to
// the game logic. Init has to come first, because it connects the follower's path end and sets the
// game pointer that the handlers check. isNearToCake tells OnPathEnd whether a trip ended at the
// cake or at rest. A tap boost runs beside the states and leaves them unchanged.
std::string_view FlyStateName(FlyState state) {
  switch (state) {
    case FlyState::idle: return "idle";
    case FlyState::MovingTowardsCake: return "MovingTowardsCake";
    case FlyState::MovingBackForRest: return "MovingBackForRest";
    case FlyState::MovingBackDueToFear: return "MovingBackDueToFear";
    case FlyState::ReadyForTarget: return "ReadyForTarget";
    case FlyState::Eating: return "Eating";
  }
  return "unknown";
}

// Beyond the base, only the links are copied. State, target, saved speed, boost flag and game
// pointer start at their defaults, so a copy needs its own Init before it can act.
FlyBehaviour::FlyBehaviour(const FlyBehaviour& other)
    : Component(other),
      pathFollower(other.pathFollower),
      pathManager(other.pathManager),
      wayPoints(other.wayPoints),
      worldUIButton(other.worldUIButton),
      animator(other.animator),
      boostView(other.boostView) {}

void FlyBehaviour::VisitRefs(engine::RefVisitor& visit) {
  visit(pathFollower, pathManager, wayPoints, worldUIButton, animator, boostView);
}

Vector3 FlyBehaviour::FlyingPosition() const {
  return pathFollower ? pathFollower->transform().Position() : transform().Position();
}

void FlyBehaviour::Init(FliesGameLogic& gameLogic) {
  fliesGameLogic = &gameLogic;
  if (pathFollower) {
    pathFollower->SetPath(pathManager.Get());
    pathFollower->onPathEnd.Add([this] { OnPathEnd(); });
  }
}

void FlyBehaviour::SetCakePart(CakePartView* cakePartView) {
  targetPart_ = engine::Ref<CakePartView>(cakePartView);
  if (cakePartView != nullptr) isNearToCake = true;
}

void FlyBehaviour::StartFromFirstWaypoint(const std::vector<Vector3>& path, bool SnapToFirstPoint) {
  // With 3 positions for 4 way points, the fourth way point stays where it was.
  const std::size_t points = std::min(path.size(), wayPoints.size());
  for (std::size_t i = 0; i < points; ++i) {
    if (wayPoints[i]) wayPoints[i]->SetPosition(path[i]);
  }
  if (!pathFollower || !pathManager) return;
  // Rebuilt only after the way points have moved, since the path is made from them and the snap
  // below reads its first point.
  pathManager->Rebuild(wayPoints);
  if (SnapToFirstPoint && pathManager->Count() > 0) {
    pathFollower->transform().SetPosition(pathManager->Points().front());
    pathFollower->SetMoveToPathStart(false);
  }
  pathFollower->StartFollowing();
}

// NOTE: a speed bought while a tap boost runs is what the boost ends on, and the boost goes on
// at twice the new speed; restoring the speed saved at the tap would lose the purchase for
// this fly for good.
void FlyBehaviour::SetSpeed(float speed) {
  // A track value of 10 gives 2 units per second; during a boost the follower gets 4, and 2 is
  // kept for the end.
  const float unitsPerSecond = speed / kSpeedDivisor;
  if (isBoosted_) backupSpeed_ = unitsPerSecond;
  if (pathFollower) pathFollower->SetSpeed(isBoosted_ ? unitsPerSecond * kTapBoostFactor : unitsPerSecond);
}

void FlyBehaviour::StartTapBoost() {
  if (!pathFollower) return;
  if (worldUIButton) worldUIButton->SetIntractable(false);
  // Must not run during a boost: with a normal speed of 2 the follower is then at 4, and 4 would
  // be saved as the speed to return to.
  backupSpeed_ = pathFollower->Speed();
  pathFollower->SetSpeed(backupSpeed_ * kTapBoostFactor);
  isBoosted_ = true;
  if (boostView) boostView->SetEnabled(true);
  Invoke("EndTapBoost", kTapBoostSeconds, [this] { EndTapBoost(); });
}

// The boost view is not told; it finds the flag cleared in its next LateUpdate and hides itself.
void FlyBehaviour::EndTapBoost() {
  isBoosted_ = false;
  if (pathFollower) pathFollower->SetSpeed(backupSpeed_);
  if (worldUIButton) worldUIButton->SetIntractable(true);
}

void FlyBehaviour::SetState(FlyState state) {
  flyState_ = state;
  switch (state) {
    case FlyState::ReadyForTarget: action = &FlyBehaviour::OnReadyForTarget; break;
    case FlyState::Eating: action = &FlyBehaviour::OnEating; break;
    default: action = nullptr; break;
  }
  // The states idle, ReadyForTarget and Eating leave the flag as it was.
  if (state == FlyState::MovingTowardsCake) isNearToCake = true;
  if (state == FlyState::MovingBackForRest || state == FlyState::MovingBackDueToFear) isNearToCake = false;
  SwitchAnimation(state);
}

void FlyBehaviour::SwitchAnimation(FlyState state) {
  if (animator) animator->Play(state == FlyState::Eating ? "Eat" : "Fly");
}

void FlyBehaviour::Update() {
  if (action != nullptr) (this->*action)();
}

void FlyBehaviour::OnPathEnd() {
  if (fliesGameLogic == nullptr) return;
  if (isNearToCake) {
    SetState(FlyState::Eating);
  } else {
    fliesGameLogic->OnReachedToRestPoint(*this);
  }
}

void FlyBehaviour::OnReadyForTarget() {
  engine::Log::Info("OnReadyForTarget");
  if (fliesGameLogic != nullptr) fliesGameLogic->RequestCakePartByFly(*this);
}

void FlyBehaviour::OnEating() {
  CakePartView* part = targetPart_.Get();
  // A fly that reached the cake without a part (its part was destroyed) asks for another
  // rather than hovering there for good.
  if (part == nullptr) {
    SetState(FlyState::ReadyForTarget);
    return;
  }
  // The eating time is kept on the part, not on the fly.
  part->time += engine().Time().deltaTime;
  const float t = biteTime_ > 0 ? engine::Clamp01(part->time / biteTime_) : 0.0f;
  // Shrinks the part in x and z and keeps its height: after 0.5 of 2 seconds t is 0.25 and the
  // scale is (0.75, 1, 0.75).
  part->transform().SetLocalScale(Vector3::Lerp(Vector3::One(), {0, 1, 0}, t));
  if (part->time > biteTime_ && fliesGameLogic != nullptr) fliesGameLogic->OnCakePartFinish(*this, *part);
}

}  // namespace nibblewick
