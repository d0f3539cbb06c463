// SphereCollider.cpp: the ball's world centre and radius from its transform.
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine {

// Turns a local centre and radius into a world sphere, computed from the transform on each call,
// so moves and rescaling need no notification.
void SphereCollider::SetRadius(float radius) {
  if (!(radius >= 0)) throw ArgumentError(fmt::format("sphere radius must not be negative, got {}", radius));
  radius_ = radius;
}

ColliderShape SphereCollider::WorldShape() const {
  const Transform& t = transform();
  const Vector3 s = t.LossyScale();
  // Absolute values keep the radius from going negative under mirroring: scale (1, -3, 2) gives 3,
  // so radius 0.5 becomes 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return ColliderShape::Sphere(t.TransformPoint(center_), radius_ * scale);
}

}  // namespace nibblewick::engine
