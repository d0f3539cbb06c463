// PathContainer.h: the points of one path, taken from waypoint transforms. A component on the
// creature that owns the waypoints; its follower copies the points when a path starts.
#pragma once

#include <span>
#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class PathContainer : public Component {
 public:
  PathContainer() = default;
  PathContainer(const PathContainer&) = default;

  // The current world positions of waypoints become the path's points, in order; a destroyed
  // waypoint is left out. Moving a waypoint afterwards does not change the path.
  void Rebuild(std::span<const Ref<Transform>> waypoints);
  void SetPoints(std::span<const Vector3> points) { points_.assign(points.begin(), points.end()); }

  const std::vector<Vector3>& Points() const { return points_; }
  int Count() const { return static_cast<int>(points_.size()); }

 private:
  std::vector<Vector3> points_;  // world units
};

}  // namespace nibblewick::engine
