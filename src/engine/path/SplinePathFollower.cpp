// SplinePathFollower.cpp: starting a path and advancing along it each frame.
#include "engine/path/SplinePathFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine {

// The running speed starts from the setting, and the curve, progress and onPathEnd handlers are
// not taken over.
SplinePathFollower::SplinePathFollower(const SplinePathFollower& other)
    : Component(other),
      path_(other.path_),
      speedSetting_(other.speedSetting_),
      speed_(other.speedSetting_),
      moveToPathStart_(other.moveToPathStart_),
      startIndex_(other.startIndex_),
      orientToPath_(other.orientToPath_) {}

void SplinePathFollower::StartFollowing() {
  scratch_.clear();
  if (moveToPathStart_) scratch_.push_back(transform().Position());
  if (const PathContainer* path = path_.Get(); path != nullptr && path->Count() > 0) {
    const auto& points = path->Points();
    // Needs the Count() check above, since clamp requires low <= high. With 4 points, index 9
    // becomes 3 and only the last point is copied.
    const auto first = static_cast<std::size_t>(std::clamp(startIndex_, 0, path->Count() - 1));
    scratch_.insert(scratch_.end(), points.begin() + static_cast<std::ptrdiff_t>(first), points.end());
  }
  // An empty curve would answer with the origin and move the follower there.
  if (scratch_.empty()) scratch_.push_back(transform().Position());
  curve_.Build(scratch_);
  walk_ = {};
  speed_ = speedSetting_;
  travelled_ = 0;
  isMoving_ = true;
  transform().SetPosition(curve_.PointAtDistance(0));
}

void SplinePathFollower::Update() {
  if (!isMoving_) return;
  const float step = speed_ > 0.0f && std::isfinite(speed_) ? speed_ * engine().Time().deltaTime : 0.0f;
  // Capping makes the end test below exact: at 9.9 of 10, a step of 0.3 gives 10. A zero-length
  // curve ends here even at speed 0.
  travelled_ = std::min(travelled_ + step, curve_.Length());
  const Vector3 before = transform().Position();
  const Vector3 here = curve_.PointAtDistance(travelled_, walk_);
  transform().SetPosition(here);
  if (orientToPath_ && Vector3::Distance(before, here) > 1e-6f) transform().SetForward(here - before);
  if (travelled_ < curve_.Length()) return;
  // Cleared before raising, so a handler that calls StartFollowing leaves the new path running.
  isMoving_ = false;
  onPathEnd.Raise();
}

}  // namespace nibblewick::engine
