// FigureGap.h: how far apart two drawn shapes are, in world metres, for the tests that check
// that a figure's pieces meet. A shape is taken as a core box rounded by a radius: a box is all
// core, a capsule is a segment along its longest side, a sphere is nearly a point, a cylinder is
// its box. Negative or zero: the shapes touch or overlap.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/numbers/Math.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace nibblewick::testing {

struct RoundedBox {
  engine::Vector3 centre;       // world
  engine::Quaternion rotation;  // world
  engine::Vector3 coreHalf;     // world metres along the shape's own axes
  float radius = 0;             // world metres
};

inline RoundedBox RoundedBoxOf(const engine::GameObject& object) {
  const auto* shape = object.GetComponent<engine::MeshShape>();
  const engine::Transform& t = object.transform();
  const engine::Vector3 scale = t.LossyScale();
  engine::Vector3 half{std::abs(shape->size.x * scale.x) / 2, std::abs(shape->size.y * scale.y) / 2,
                       std::abs(shape->size.z * scale.z) / 2};
  float radius = 0;
  using Kind = engine::MeshShape::Kind;
  if (shape->kind == Kind::Capsule || shape->kind == Kind::Sphere) {
    const float longest = std::max({half.x, half.y, half.z});
    // The round cross-section's radius: the smaller half of the two sides that are not the length.
    radius = half.x == longest   ? std::min(half.y, half.z)
             : half.y == longest ? std::min(half.x, half.z)
                                 : std::min(half.x, half.y);
    half = {half.x - radius, half.y - radius, half.z - radius};
  }
  return {t.Position(), t.Rotation(), half, radius};
}

// Distance from a world point to a box's core.
inline float DistanceToCore(const RoundedBox& box, engine::Vector3 world) {
  const engine::Vector3 local = box.rotation.Inverse() * (world - box.centre);
  auto outside = [](float v, float half) { return std::max(std::abs(v) - half, 0.0f); };
  const engine::Vector3 gap{outside(local.x, box.coreHalf.x), outside(local.y, box.coreHalf.y),
                            outside(local.z, box.coreHalf.z)};
  return gap.Magnitude();
}

// From a grid of points through a's core to b's core: never less than the true distance, and
// within a grid step of it.
inline float CoreDistanceFrom(const RoundedBox& a, const RoundedBox& b) {
  constexpr int kSteps = 12;
  float nearest = INFINITY;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      for (int k = 0; k <= kSteps; ++k) {
        auto along = [](int n, float half) { return half * (2.0f * static_cast<float>(n) / kSteps - 1); };
        const engine::Vector3 local{along(i, a.coreHalf.x), along(j, a.coreHalf.y), along(k, a.coreHalf.z)};
        nearest = std::min(nearest, DistanceToCore(b, a.centre + a.rotation * local));
      }
    }
  }
  return nearest;
}

inline float GapBetweenShapes(const engine::GameObject& a, const engine::GameObject& b) {
  const RoundedBox boxA = RoundedBoxOf(a), boxB = RoundedBoxOf(b);
  return std::min(CoreDistanceFrom(boxA, boxB), CoreDistanceFrom(boxB, boxA)) - boxA.radius - boxB.radius;
}

}  // namespace nibblewick::testing
