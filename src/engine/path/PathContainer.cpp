// PathContainer.cpp: copying waypoint positions into a path.
#include "engine/path/PathContainer.h"

#include "engine/scene/Transform.h"

namespace nibblewick::engine {

void PathContainer::Rebuild(std::span<const Ref<Transform>> waypoints) {
  points_.clear();
  for (const Ref<Transform>& waypoint : waypoints) {
    if (Transform* t = waypoint.Get()) points_.push_back(t->Position());
  }
}

}  // namespace nibblewick::engine
