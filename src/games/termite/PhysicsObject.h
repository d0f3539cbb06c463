// PhysicsObject.h: a loose piece of the target object, held up by support pieces; once every
// support is eaten it gets a rigid body and drops.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick {

class TargetObjectView;

class PhysicsObject : public engine::PassiveComponent {
 public:
  PhysicsObject() = default;
  PhysicsObject(const PhysicsObject&) = default;

  engine::Ref<TargetObjectView> targetObjectView;               // set by TargetObjectView::Init()
  std::vector<engine::Ref<engine::GameObject>> supportObjects;  // pieces that hold this one up

  // Every support destroyed or inactive (true for no supports).
  bool IsAllSupportRemoved() const;
  // Nothing holds the piece up any more: every support is gone, or a piece held at several
  // points is down to one, which a rail or a seat slat cannot hang from.
  bool IsUnsupported() const;
  // Re-parents the piece under the view keeping its world pose and lets it fall.
  void ApplyPhysics();

 protected:
  void VisitRefs(engine::RefVisitor& visit) override;
};

}  // namespace nibblewick
