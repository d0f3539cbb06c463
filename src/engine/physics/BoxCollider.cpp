// BoxCollider.cpp: the box's world pose from its transform.
#include "engine/physics/BoxCollider.h"

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine {

// A size is checked when it is set, in a form that NaN fails too, while the world box is worked
// out afresh from the transform at each request.
void BoxCollider::SetSize(Vector3 size) {
  if (!(size.x >= 0 && size.y >= 0 && size.z >= 0)) {
    throw ArgumentError(fmt::format("box size must not be negative, got ({}, {}, {})", size.x, size.y, size.z));
  }
  size_ = size;
}

ColliderShape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  // Box takes half extents: size 2 at scale 3 gives 3.
  return ColliderShape::Box(t.TransformPoint(center_), t.Rotation(), Vector3::Scale(size_, t.LossyScale()) * 0.5f);
}

}  // namespace nibblewick::engine
