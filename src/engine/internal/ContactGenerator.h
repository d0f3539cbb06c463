// ContactGenerator.h: finds where two collider shapes touch. Boxes meet by their corners and by
// edges that cross the other box; spheres by their closest points. Enough for pieces that
// drop, tip and settle; edge-on-edge grazes without a crossing are not reported. Features up to
// `margin` apart are reported too, with a negative depth, so the solver can stop a fast body
// before it sinks in (speculative contacts).
#pragma once

#include <vector>

#include "engine/physics/ColliderShape.h"

namespace nibblewick::engine {

struct ContactPoint {
  Vector3 point;    // world position of the contact
  Vector3 normal;   // unit; moving the first shape along it separates the two
  float depth = 0;  // penetration, world units; negative: the gap still open
  int feature = 0;  // which corner or edge of which shape made it; stable from one sub-step to the next
};

class ContactGenerator {
 public:
  // Appends the contacts between a and b, and the near misses within margin, to out.
  static void Collide(const ColliderShape& a, const ColliderShape& b, float margin, std::vector<ContactPoint>& out);
};

}  // namespace nibblewick::engine
