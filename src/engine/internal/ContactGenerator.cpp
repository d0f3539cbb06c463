// ContactGenerator.cpp: point-in-box, edge-through-box and sphere tests.
#include "engine/internal/ContactGenerator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace nibblewick::engine {
namespace {

// Turns two shapes into contact points whose normals push the first shape out of the second.
// Collide picks the test by shape kind: two boxes go through the same feature test once in each
// direction, while any pair with a sphere yields at most one contact. The box tests move the
// point, segment or sphere centre into the box's local space, compare it with the half extents
// axis by axis and turn the resulting normal back to world space. Depth shrinks through zero to
// negative as the shapes part, and the margin sets how far apart they may be and still be
// reported.
float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 UnitAxis(int i, float sign) {
  Vector3 v;
  (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = sign;
  return v;
}

// A point inside a box leaves it fastest through the nearest face.
struct FaceExit {
  Vector3 normal;  // world, out of the box
  // Distance to that face; negative when the point is already outside it.
  float depth = 0;
};

// Outside the box (within the margin) the face with the most negative depth is the one facing
// the point.
FaceExit NearestFace(const ColliderShape& box, Vector3 local) {
  int best = 0;
  // Half extent minus distance from the centre gives the depth per axis, and the smallest wins.
  // With half extents (1, 1, 1) and local (0.2, -0.9, 0) the depths are 0.8, 0.1 and 1, so the
  // exit is through -y with depth 0.1. A tie keeps the earlier axis.
  float bestDepth = box.halfExtents.x - std::fabs(local.x);
  for (int i = 1; i < 3; ++i) {
    const float d = Axis(box.halfExtents, i) - std::fabs(Axis(local, i));
    if (d < bestDepth) {
      bestDepth = d;
      best = i;
    }
  }
  return {box.ToWorldDirection(UnitAxis(best, Axis(local, best) < 0 ? -1.0f : 1.0f)), bestDepth};
}

bool InsideBox(const ColliderShape& box, Vector3 local, float margin) {
  return std::fabs(local.x) < box.halfExtents.x + margin && std::fabs(local.y) < box.halfExtents.y + margin &&
         std::fabs(local.z) < box.halfExtents.z + margin;
}

std::optional<ContactPoint> PointInBox(Vector3 point, const ColliderShape& box, float margin) {
  const Vector3 local = box.ToLocal(point);
  if (!InsideBox(box, local, margin)) return std::nullopt;
  const FaceExit exit = NearestFace(box, local);
  return ContactPoint{point, exit.normal, exit.depth};
}

// The middle of the part of segment p0-p1 inside the box, if any.
std::optional<Vector3> SegmentMiddleInBox(Vector3 p0, Vector3 p1, const ColliderShape& box, float margin) {
  // Clips the segment against one pair of faces at a time. d is not normalised, so t runs from 0
  // at p0 to 1 at p1. With h = 1 and local x going from -3 to 1, enter is 0.5 and leave is 1; if y
  // and z stay inside, the middle is at t = 0.75, where x is 0.
  const Vector3 a = box.ToLocal(p0), d = box.ToLocal(p1) - a;
  float t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    const float o = Axis(a, i), di = Axis(d, i), h = Axis(box.halfExtents, i) + margin;
    // Parallel to these faces, so dividing by di would blow up: the segment is either outside them
    // for its whole length or not limited by them.
    if (std::fabs(di) < 1e-12f) {
      if (std::fabs(o) >= h) return std::nullopt;
      continue;
    }
    float enter = (-h - o) / di, leave = (h - o) / di;
    // A segment running towards negative values meets the +h face first.
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    if (t0 >= t1) return std::nullopt;
  }
  return Vector3::LerpUnclamped(p0, p1, (t0 + t1) * 0.5f);
}

// Contacts of a's corners and crossing edges inside b; `flip` turns them into b's contacts
// against a, so that every normal pushes the first shape of Collide out.
void BoxFeaturesInBox(const ColliderShape& a, const ColliderShape& b, float margin, bool flip,
                      std::vector<ContactPoint>& out) {
  const auto corners = a.Corners();
  bool inside[8];
  for (std::size_t i = 0; i < 8; ++i) {
    auto contact = PointInBox(corners[i], b, margin);
    inside[i] = contact.has_value();
    if (!contact) continue;
    if (flip) contact->normal = -contact->normal;
    contact->feature = (flip ? 32 : 0) + static_cast<int>(i);
    out.push_back(*contact);
  }
  for (std::size_t i = 0; i < 8; ++i) {
    for (std::size_t bit : {1u, 2u, 4u}) {
      // Corner indices one bit apart are taken as the ends of an edge; starting only from the end
      // with the bit clear visits each of the 12 edges once.
      if (i & bit) continue;
      const std::size_t j = i | bit;
      if (inside[i] || inside[j]) continue;  // already covered by a corner
      const auto middle = SegmentMiddleInBox(corners[i], corners[j], b, margin);
      if (!middle) continue;
      auto contact = PointInBox(*middle, b, margin);
      if (!contact) continue;
      if (flip) contact->normal = -contact->normal;
      // Corners use 0 to 7 and edges 8 to 26, so the offset of 32 keeps the flipped pass from
      // reusing a number. Contacts are matched across sub-steps by this value.
      contact->feature = (flip ? 32 : 0) + 8 + static_cast<int>(i * 3 + (bit >> 1));
      out.push_back(*contact);
    }
  }
}

std::optional<ContactPoint> SphereInBox(const ColliderShape& sphere, const ColliderShape& box, float margin) {
  const Vector3 local = box.ToLocal(sphere.center);
  const Vector3 h = box.halfExtents;
  const Vector3 closest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
  const Vector3 offset = local - closest;
  const float distSq = Vector3::Dot(offset, offset);
  const float reach = sphere.radius + margin;
  if (distSq >= reach * reach) return std::nullopt;
  const Vector3 surface = box.center + box.rotation * closest;
  // At a tiny distance the offset gives no reliable direction, so a centre in or on the box falls
  // through to the nearest face.
  if (distSq > 1e-12f) {
    const float dist = std::sqrt(distSq);
    return ContactPoint{surface, box.ToWorldDirection(offset / dist), sphere.radius - dist};
  }
  const FaceExit exit = NearestFace(box, local);
  // The sphere must travel to the face and then its whole radius beyond: a centre 0.2 inside with
  // radius 0.5 gives depth 0.7.
  return ContactPoint{sphere.center, exit.normal, sphere.radius + exit.depth};
}

std::optional<ContactPoint> SphereInSphere(const ColliderShape& a, const ColliderShape& b, float margin) {
  const Vector3 offset = a.center - b.center;
  const float dist = offset.Magnitude();
  const float reach = a.radius + b.radius;
  if (dist >= reach + margin) return std::nullopt;
  // Coincident centres have no direction between them; up is an arbitrary but valid unit normal.
  const Vector3 normal = dist > 1e-6f ? offset / dist : Vector3::Up();
  return ContactPoint{b.center + normal * b.radius, normal, reach - dist};
}

std::optional<ContactPoint> Flipped(std::optional<ContactPoint> c) {
  if (c) c->normal = -c->normal;
  return c;
}

}  // namespace

void ContactGenerator::Collide(const ColliderShape& a, const ColliderShape& b, float margin,
                               std::vector<ContactPoint>& out) {
  std::optional<ContactPoint> single;
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) {
    BoxFeaturesInBox(a, b, margin, false, out);
    BoxFeaturesInBox(b, a, margin, true, out);
    return;
  }
  if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
    single = SphereInSphere(a, b, margin);
  } else if (a.kind == ShapeKind::Sphere) {
    single = SphereInBox(a, b, margin);
  } else {
    // SphereInBox pushes the sphere out, but here the box is the first shape, so the normal is
    // reversed.
    single = Flipped(SphereInBox(b, a, margin));
  }
  if (single) out.push_back(*single);
}

}  // namespace nibblewick::engine
