// Collider.cpp: material settings and registration with the physics world.
#include "engine/physics/Collider.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

void Collider::SetFriction(float friction) {
  if (!(friction >= 0)) throw ArgumentError(fmt::format("friction must not be negative, got {}", friction));
  friction_ = friction;
}

void Collider::SetBounciness(float bounciness) {
  if (!(bounciness >= 0 && bounciness <= 1)) {
    throw ArgumentError(fmt::format("bounciness must lie in [0, 1], got {}", bounciness));
  }
  bounciness_ = bounciness;
}

// A body that was removed within the same layout has expired; it is looked up again.
Rigidbody* Collider::AttachedRigidbody() const {
  const std::uint64_t layout = engine().Physics().BodyLayout();
  if (attached_.layout == layout) {
    Rigidbody* body = attached_.body.Get();
    if (body != nullptr || !attached_.hasBody) return body;
  }
  Rigidbody* body = gameObject().GetComponentInParent<Rigidbody>();
  attached_.body = Ref<Rigidbody>(body);
  attached_.hasBody = body != nullptr;
  attached_.layout = layout;
  return body;
}

void Collider::OnEnable() { engine().Physics().Register(*this); }
void Collider::OnDisable() { engine().Physics().Unregister(*this); }

}  // namespace nibblewick::engine
