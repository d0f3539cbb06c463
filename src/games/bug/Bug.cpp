// Bug.cpp
#include "games/bug/Bug.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "games/bug/BugGameLogic.h"

namespace nibblewick {
namespace {

// A bug's trip is driven by its traveller: StartMove fills the waypoint group and sets it walking,
// and OnPathEnd either starts a bite or reports rest, depending on isGoingTowardsPlayer. Two named
// timers run beside the walk, one following the spot and one ending the bite, and they are
// cancelled by these names.
constexpr const char* kBiteFinish = "BiteFinish";
constexpr const char* kTrackSpot = "UpdateLastPos";

}  // namespace

// Only the authored references are copied; state, spot and counters start at their defaults, so
// bugGameLogic must be set on a clone before StartMove.
Bug::Bug(const Bug& other)
    : Component(other),
      traveler(other.traveler),
      waypointsGroup(other.waypointsGroup),
      animationInstancing(other.animationInstancing) {}

void Bug::VisitRefs(engine::RefVisitor& visit) { visit(traveler, waypointsGroup, animationInstancing); }

void Bug::Play(const char* stateName) {
  if (animationInstancing) animationInstancing->Play(stateName);
}

void Bug::StartMove() {
  BugGameLogic& logic = *bugGameLogic;
  state = State::moving_towords_target;
  biteCount = 0;
  isGoingTowardsPlayer = true;
  waypointsGroup->Clear();
  Play("Walk");
  if (animationInstancing) animationInstancing->SetSpeed(kWalkAnimationSpeed);
  for (const auto& set : logic.BugHitPoints) {
    if (set) waypointsGroup->Add(set->GetPoint());
  }
  pimple = engine::Ref<Pimple>(logic.person->GetPimplePosition());
  // The spot goes in last because UpdateLastPos moves whichever waypoint is last.
  if (pimple) waypointsGroup->Add(pimple->transform().Position());
  if (IsOffline) {
    traveler->SetStartIndex(engine().GetRandom().Range(0, waypointsGroup->Count()));
    IsOffline = false;
  }
  StartTracking();
  traveler->StartTraveling();
}

void Bug::StartTracking() {
  InvokeRepeating(kTrackSpot, kTrackFirstSeconds, kTrackEverySeconds, [this] { UpdateLastPos(); });
}

void Bug::StopTracking() { CancelInvoke(kTrackSpot); }

void Bug::UpdateLastPos() {
  if (pimple && waypointsGroup->Count() > 0) {
    waypointsGroup->SetPosition(waypointsGroup->Count() - 1, pimple->transform().Position());
  }
}

void Bug::OnPathEnd() {
  StopTracking();
  BugGameLogic* logic = bugGameLogic.Get();
  if (logic == nullptr) return;
  if (!isGoingTowardsPlayer) {
    logic->OnBugReachedRestPoint(*this);
    return;
  }
  state = State::biting;
  Play("Bite");
  if (pimple) {
    // While biting, the body hangs under the spot and so moves with it; BodyBackHome undoes this
    // before the next walk.
    traveler->gameObject().SetParent(&pimple->gameObject(), true);
    traveler->transform().SetLocalPosition(engine::Vector3::Zero());
    traveler->transform().SetLocalRotation(engine::Quaternion::Identity());
  }
  logic->OnBugReachedToPlayer(*this);
  Invoke(kBiteFinish, logic->BiteTime(), [this] {
    // The game is looked up again when the timer fires, as it may be gone by then.
    if (BugGameLogic* l = bugGameLogic.Get()) l->OnPimpleHungerTimeFinished(*this);
  });
}

void Bug::BodyBackHome() { traveler->gameObject().SetParent(&gameObject(), true); }

void Bug::GoToOtherPimple() {
  state = State::moving_towords_target;
  Play("Walk");
  BodyBackHome();
  pimple = engine::Ref<Pimple>(bugGameLogic->person->GetPimplePosition());
  if (pimple) waypointsGroup->Add(pimple->transform().Position());
  traveler->ResumeTraveling();
  StartTracking();
}

void Bug::PrepareWayOut() {
  state = State::movint_towords_rest;
  Play("Walk");
  // Clears a random start index left by a restored trip, so the way out begins at its first point.
  traveler->SetStartIndex(0);
  BodyBackHome();
  isGoingTowardsPlayer = false;
  waypointsGroup->Clear();
  for (const engine::Vector3 p : bugGameLogic->GetBugReturnPoint()) waypointsGroup->Add(p);
}

void Bug::SetOutOfBed() {
  PrepareWayOut();
  traveler->RestartTraveling();
}

void Bug::FlyAwayFromTarget() {
  CancelInvoke(kBiteFinish);
  StopTracking();
  // A bug already resting or leaving keeps its course.
  if (state != State::moving_towords_target && state != State::biting) return;
  // Read now, because PrepareWayOut overwrites state.
  const bool walking = state == State::moving_towords_target;
  PrepareWayOut();
  // The first way-out point is replaced, not preceded, by the body's position: four points stay
  // four.
  if (walking && waypointsGroup->Count() > 0) waypointsGroup->SetPosition(0, traveler->transform().Position());
  traveler->RestartTraveling();
  state = State::movint_towords_rest;
}

}  // namespace nibblewick
