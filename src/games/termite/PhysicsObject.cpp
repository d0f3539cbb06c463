// PhysicsObject.cpp: when a loose piece has lost its supports, and letting it drop.
#include "games/termite/PhysicsObject.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "games/termite/TargetObjectView.h"

namespace nibblewick {

namespace {

bool IsGone(const engine::Ref<engine::GameObject>& support) {
  return !support || support->IsDestroyed() || !support->ActiveInHierarchy();
}

}  // namespace

bool PhysicsObject::IsAllSupportRemoved() const {
  return std::all_of(supportObjects.begin(), supportObjects.end(), IsGone);
}

// Rails and seat slats used to hang off a single leg until it too was eaten.
bool PhysicsObject::IsUnsupported() const {
  const auto standing =
      std::count_if(supportObjects.begin(), supportObjects.end(), [](const auto& s) { return !IsGone(s); });
  return standing == 0 || (supportObjects.size() > 1 && standing < 2);
}

void PhysicsObject::ApplyPhysics() {
  if (targetObjectView) gameObject().SetParent(&targetObjectView->gameObject(), true);
  auto* body = gameObject().GetComponent<engine::Rigidbody>();
  if (body == nullptr) body = &gameObject().AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
}

void PhysicsObject::VisitRefs(engine::RefVisitor& visit) { visit(targetObjectView, supportObjects); }

}  // namespace nibblewick
