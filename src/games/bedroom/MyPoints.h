// MyPoints.h: a set of candidate positions (the transforms in Points); the games draw one of
// them uniformly at random for each leg of an insect's trip. A scene component.
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class MyPoints : public engine::Component {
 public:
  MyPoints() = default;
  MyPoints(const MyPoints&) = default;

  std::vector<engine::Ref<engine::Transform>> Points;  // authored; not owned

  // World position of one point drawn uniformly; this object's position when the set is empty.
  engine::Vector3 GetPoint() const;
  // Authoring: Points becomes the transforms of this object's children, in order.
  void GetPos();

 protected:
  void VisitRefs(engine::RefVisitor& visit) override { visit(Points); }
};

// One point of each set (GetPoint), in the order of the sets; missing sets are skipped.
std::vector<engine::Vector3> GetPointOfEach(const std::vector<engine::Ref<MyPoints>>& sets);

}  // namespace nibblewick
