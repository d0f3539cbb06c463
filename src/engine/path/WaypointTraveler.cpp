// WaypointTraveler.cpp: setting out, stepping and arriving.
#include "engine/path/WaypointTraveler.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

// Setting out copies one waypoint's position into target_; Update walks towards that copy, and
// Arrive either sets out for the next index or stops and tells the listener. Moving a waypoint
// already being walked to therefore has no effect on that leg. A copy takes the settings but
// neither listener nor progress.
WaypointTraveler::WaypointTraveler(const WaypointTraveler& other)
    : Component(other),
      waypoints_(other.waypoints_),
      startIndex_(other.startIndex_),
      moveSpeed_(other.moveSpeed_),
      placeOnStart_(other.placeOnStart_),
      turnToWalk_(other.turnToWalk_) {}

void WaypointTraveler::StartTraveling() {
  listener_.Reset();
  if (GameObject* parent = gameObject().Parent()) {
    for (const auto& c : parent->Components()) {
      if (dynamic_cast<WaypointTravelerListener*>(c.get()) != nullptr) {
        listener_ = Ref<Component>(dynamic_cast<Component*>(c.get()));
        break;
      }
    }
  }
  RestartTraveling();
  // Needs the target_ that RestartTraveling has just set. The arrival itself is left to the next
  // Update.
  if (placeOnStart_ && isMoving_) transform().SetPosition(target_);
}

void WaypointTraveler::RestartTraveling() {
  const WaypointsGroup* group = waypoints_.Get();
  isMoving_ = true;
  if (group == nullptr || group->Count() == 0) {
    // With -1, Arrive looks at index 0 next, so waypoints added before the next Update are still
    // walked from the first.
    index_ = -1;
    target_ = transform().Position();
    return;
  }
  SetOutFor(std::clamp(startIndex_, 0, group->Count() - 1));
}

// target_ is unchanged, so after a finished walk the next Update arrives there again and then goes
// on to index_ + 1, or reports the end once more.
void WaypointTraveler::ResumeTraveling() { isMoving_ = true; }

void WaypointTraveler::SetOutFor(int index) {
  index_ = index;
  target_ = waypoints_->Position(index);
}

void WaypointTraveler::Update() {
  if (!isMoving_) return;
  float step = moveSpeed_ > 0.0f && std::isfinite(moveSpeed_) ? moveSpeed_ * engine().Time().deltaTime : 0.0f;
  // Several waypoints can be passed in one frame: what is left of the step carries on.
  while (isMoving_) {
    const Vector3 here = transform().Position();
    const float distance = Vector3::Distance(here, target_);
    if (distance > step) {
      if (step <= 0.0f) return;
      const Vector3 next = Vector3::MoveTowards(here, target_, step);
      if (turnToWalk_) transform().SetForward(target_ - here);
      transform().SetPosition(next);
      return;
    }
    if (turnToWalk_ && distance > 1e-6f) transform().SetForward(target_ - here);
    transform().SetPosition(target_);
    // With a step of 5 and the waypoint 2 away, 3 units remain for the next leg.
    step -= distance;
    Arrive();
  }
}

void WaypointTraveler::Arrive() {
  const WaypointsGroup* group = waypoints_.Get();
  if (group != nullptr && index_ + 1 < group->Count()) {
    SetOutFor(index_ + 1);
    return;
  }
  isMoving_ = false;
  if (auto* listener = dynamic_cast<WaypointTravelerListener*>(listener_.Get())) listener->OnPathEnd();
}

}  // namespace nibblewick::engine
