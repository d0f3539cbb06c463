// RaycastHit.h: what a ray cast against the world's colliders hit.
#pragma once

#include "engine/numbers/Math.h"

namespace nibblewick::engine {

class Collider;

struct RaycastHit {
  Vector3 point;                 // world position where the ray enters the collider
  Vector3 normal;                // outward surface normal there
  float distance = 0;            // from the ray's origin, world units
  Collider* collider = nullptr;  // not owned; lives until the collider is destroyed
};

}  // namespace nibblewick::engine
