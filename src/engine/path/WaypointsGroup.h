// WaypointsGroup.h: an ordered list of world positions that a WaypointTraveler walks. The
// list may grow, shrink and have its points moved while a walk runs; the traveller reads a
// point when it sets out for it. A component on the walking creature's object.
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class WaypointsGroup : public Component {
 public:
  WaypointsGroup() = default;
  WaypointsGroup(const WaypointsGroup&) = default;

  void Add(Vector3 worldPosition) { points_.push_back(worldPosition); }
  void Clear() { points_.clear(); }
  int Count() const { return static_cast<int>(points_.size()); }
  // index must be in [0, Count()).
  Vector3 Position(int index) const { return points_.at(static_cast<std::size_t>(index)); }
  void SetPosition(int index, Vector3 worldPosition) { points_.at(static_cast<std::size_t>(index)) = worldPosition; }

 private:
  std::vector<Vector3> points_;  // world units
};

}  // namespace nibblewick::engine
