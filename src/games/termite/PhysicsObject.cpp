// PhysicsObject.cpp: when a loose piece has lost its supports, and letting it drop.
#include "games/termite/PhysicsObject.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "games/termite/TargetObjectView.h"

namespace nibblewick {

bool PhysicsObject::IsAllSupportRemoved() const {
  return std::all_of(supportObjects.begin(), supportObjects.end(), [](const engine::Ref<engine::GameObject>& s) {
    return !s || s->IsDestroyed() || !s->ActiveInHierarchy();
  });
}

void PhysicsObject::ApplyPhysics() {
  if (targetObjectView) gameObject().SetParent(&targetObjectView->gameObject(), true);
  auto* body = gameObject().GetComponent<engine::Rigidbody>();
  if (body == nullptr) body = &gameObject().AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
}

void PhysicsObject::OnCloned(const engine::CloneMap& map) {
  map.Remap(targetObjectView);
  for (auto& s : supportObjects) map.Remap(s);
}

}  // namespace nibblewick
