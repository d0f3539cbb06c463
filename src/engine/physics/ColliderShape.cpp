// ColliderShape.cpp: bounds, mass geometry and ray intersection of boxes and spheres.
#include "engine/physics/ColliderShape.h"

#include <cmath>
#include <limits>

namespace nibblewick::engine {

// Box and Sphere fill in a shape and compute its bounds last, because ComputeBounds reads the kind
// and sizes set before it. The physics world then spreads mass by volume and unit inertia, pairs
// shapes by their bounds, and casts rays through Raycast, which picks the test by kind. Changing
// the centre, rotation or sizes later does not update the bounds.
ColliderShape ColliderShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  ColliderShape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.rotation = rotation;
  // A mirrored transform has negative scale; the bounds and the slab test need half sizes of zero
  // or more.
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  s.ComputeBounds();
  return s;
}

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  s.ComputeBounds();
  return s;
}

void ColliderShape::ComputeBounds() {
  Vector3 extent{radius, radius, radius};
  if (kind == ShapeKind::Box) {
    // The bounds' half size is the sum of the absolute rotated half-axes.
    const Matrix3 r = Matrix3::FromRotation(rotation);
    // Half sizes (2, 1, 1) turned 45 degrees about y reach 0.707 * 2 + 0.707 * 1, about 2.12,
    // along x.
    auto reach = [this](Vector3 row) {
      return std::fabs(row.x) * halfExtents.x + std::fabs(row.y) * halfExtents.y + std::fabs(row.z) * halfExtents.z;
    };
    extent = {reach(r.row0), reach(r.row1), reach(r.row2)};
  }
  boundsMin = center - extent;
  boundsMax = center + extent;
}

float ColliderShape::Volume() const {
  if (kind == ShapeKind::Sphere) return 4.0f / 3.0f * kPi * radius * radius * radius;
  return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
}

Matrix3 ColliderShape::UnitInertia() const {
  if (kind == ShapeKind::Sphere) {
    const float i = 0.4f * radius * radius;
    return Matrix3::Diagonal({i, i, i});
  }
  const Vector3 sq = Vector3::Scale(halfExtents, halfExtents);
  const Matrix3 local = Matrix3::Diagonal(Vector3{sq.y + sq.z, sq.x + sq.z, sq.x + sq.y} * (1.0f / 3.0f));
  const Matrix3 r = Matrix3::FromRotation(rotation);
  // Turns the tensor from the box's axes into world axes, so that those of several colliders can
  // be added up.
  return r * local * r.Transposed();
}

std::array<Vector3, 8> ColliderShape::Corners() const {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the sign on x, y and z: i = 5 gives (+x, -y, +z).
    const Vector3 local{(i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                        (i & 4) ? halfExtents.z : -halfExtents.z};
    corners[static_cast<std::size_t>(i)] = center + rotation * local;
  }
  return corners;
}

// Compares bounds only, so turned boxes may pass without touching; equal edges count as overlap.
bool ColliderShape::Overlaps(const ColliderShape& other) const {
  return boundsMin.x <= other.boundsMax.x && other.boundsMin.x <= boundsMax.x && boundsMin.y <= other.boundsMax.y &&
         other.boundsMin.y <= boundsMax.y && boundsMin.z <= other.boundsMax.z && other.boundsMin.z <= boundsMax.z;
}

namespace {

// Solves t * t + 2 * b * t + c = 0, which needs a direction of unit length. Aimed at the centre of
// a sphere of radius 1 from 5 away, c = 24, b = -5 and disc = 1, so t = 4.
std::optional<ShapeRayHit> RaySphere(const ColliderShape& s, const Ray& ray, float maxDistance) {
  const Vector3 m = ray.origin - s.center;
  const float c = Vector3::Dot(m, m) - s.radius * s.radius;
  if (c <= 0) return std::nullopt;  // starts inside
  const float b = Vector3::Dot(m, ray.direction);
  const float disc = b * b - c;
  // From outside, b above zero means the ray heads away; a negative disc means its line misses.
  if (b > 0 || disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  return ShapeRayHit{t, (ray.At(t) - s.center).Normalized()};
}

// Slab test in the box's own axes.
std::optional<ShapeRayHit> RayBox(const ColliderShape& s, const Ray& ray, float maxDistance) {
  const Vector3 origin = s.ToLocal(ray.origin);
  const Vector3 dir = s.rotation.Inverse() * ray.direction;
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {dir.x, dir.y, dir.z};
  const float h[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  float nearSign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab never crosses its faces, so it misses unless it starts between
    // them; dividing would blow up.
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > h[i]) return std::nullopt;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i];
    float t2 = (h[i] - o[i]) / d[i];
    // From -5 heading +1 at half size 1, t1 = 4 and t2 = 6, so the negative face is entered first.
    // It must be read before the swap hides the order.
    const float sign = t1 < t2 ? -1.0f : 1.0f;  // the face entered first
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
      nearSign = sign;
    }
    tFar = std::min(tFar, t2);
    // The ray is inside the box only while inside all slabs, so leaving one before entering
    // another is a miss.
    if (tNear > tFar) return std::nullopt;
  }
  // A negative tNear means the ray starts inside or the box lies behind it.
  if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;
  Vector3 localNormal;
  (nearAxis == 0 ? localNormal.x : nearAxis == 1 ? localNormal.y : localNormal.z) = nearSign;
  return ShapeRayHit{tNear, s.ToWorldDirection(localNormal)};
}

}  // namespace

std::optional<ShapeRayHit> ColliderShape::Raycast(const Ray& ray, float maxDistance) const {
  return kind == ShapeKind::Sphere ? RaySphere(*this, ray, maxDistance) : RayBox(*this, ray, maxDistance);
}

}  // namespace nibblewick::engine
