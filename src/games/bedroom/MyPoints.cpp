// MyPoints.cpp
#include "games/bedroom/MyPoints.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

engine::Vector3 MyPoints::GetPoint() const {
  if (Points.empty()) return transform().Position();
  const int i = engine().GetRandom().Range(0, static_cast<int>(Points.size()));
  // A drawn point that no longer exists gives this object's position, as an empty set does.
  const engine::Transform* point = Points[static_cast<std::size_t>(i)].Get();
  return point != nullptr ? point->Position() : transform().Position();
}

// Takes direct children only and drops whatever Points held before.
void MyPoints::GetPos() {
  Points.clear();
  for (int i = 0; i < transform().ChildCount(); ++i) Points.emplace_back(&transform().GetChild(i));
}

// With a missing set the result is shorter than sets, so an index into one need not match the
// other.
std::vector<engine::Vector3> GetPointOfEach(const std::vector<engine::Ref<MyPoints>>& sets) {
  std::vector<engine::Vector3> points;
  for (const auto& set : sets) {
    if (set) points.push_back(set->GetPoint());
  }
  return points;
}

}  // namespace nibblewick
