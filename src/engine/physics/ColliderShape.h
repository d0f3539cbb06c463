// ColliderShape.h: a collider's geometry frozen in world space for one physics sub-step, with
// the queries the contact generator and ray casts need. Built by Collider::WorldShape().
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/numbers/Math.h"
#include "engine/physics/Matrix3.h"

namespace nibblewick::engine {

enum class ShapeKind : std::uint8_t { Box = 0, Sphere = 1 };

struct ShapeRayHit {
  float distance = 0;  // along the ray, world units
  Vector3 normal;      // outward surface normal at the hit
};

struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center;                // world position of the shape's centre
  Quaternion rotation;           // world orientation (boxes)
  Vector3 halfExtents;           // box half sizes along its own axes, world units
  float radius = 0;              // sphere radius, world units
  Vector3 boundsMin, boundsMax;  // world axis-aligned bounds

  static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  static ColliderShape Sphere(Vector3 center, float radius);

  float Volume() const;
  // Inertia tensor of the shape at unit mass about its own centre, in world axes.
  Matrix3 UnitInertia() const;
  std::array<Vector3, 8> Corners() const;
  // Box space: the point relative to the centre along the box's own axes.
  Vector3 ToLocal(Vector3 world) const { return rotation.Inverse() * (world - center); }
  Vector3 ToWorldDirection(Vector3 local) const { return rotation * local; }
  bool Overlaps(const ColliderShape& other) const;
  // The first entry of the ray into the shape within maxDistance; a ray that starts inside the
  // shape does not hit it.
  std::optional<ShapeRayHit> Raycast(const Ray& ray, float maxDistance) const;

 private:
  void ComputeBounds();
};

}  // namespace nibblewick::engine
