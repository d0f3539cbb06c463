// TargetObjectView.h: the scene description of a termite level: the object whose parts are
// eaten, its loose pieces, the off-screen rest points and other movable objects.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class PhysicsObject;

class TargetObjectView : public engine::Component {
 public:
  TargetObjectView() = default;
  TargetObjectView(const TargetObjectView&) = default;

  int levelIndex = 0;
  std::string levelID = "chair";                                           // names the saved record
  engine::Ref<engine::Rigidbody> rigidbody;                                // of targetObject, found by Init()
  std::vector<engine::Ref<PhysicsObject>> physicsObjects;                  // removed as they fall
  engine::Ref<engine::Transform> targetObject;                             // root of every edible part
  std::vector<engine::Ref<engine::Transform>> randomPointOutSideOfCamera;  // rest points
  std::vector<engine::Ref<engine::Transform>> otherObjectsInLevel;         // poses saved with the progress
  engine::Ref<engine::Transform> CGPoint;                                  // centre of mass of targetObject

  void Init();
  // Authoring: numbers every part under the view, inactive ones included.
  void setIDs();

 protected:
  void VisitRefs(engine::RefVisitor& visit) override;
};

}  // namespace nibblewick
