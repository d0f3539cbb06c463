// InsectLegs.cpp: the legs' joints. The front pair reaches forwards, the back pair backwards and
// the middle one out to the side, as an insect stands.
#include "platform/gl/InsectLegs.h"

#include <cmath>
#include <cstdint>

#include "engine/numbers/Math.h"

namespace nibblewick::platform {
namespace {

using engine::Vector3;

constexpr float kHalfWidth = 0.03f;  // of each strip, in the unit cube

struct Leg {
  Vector3 hip, knee, foot;  // the right-hand leg; the left mirrors it
};
constexpr Leg kLegs[] = {
    {{0.1f, 0.1f, 0.12f}, {0.3f, 0.5f, 0.28f}, {0.5f, -0.5f, 0.5f}},
    {{0.1f, 0.1f, 0}, {0.32f, 0.5f, 0.02f}, {0.5f, -0.5f, -0.04f}},
    {{0.1f, 0.1f, -0.12f}, {0.3f, 0.5f, -0.26f}, {0.5f, -0.5f, -0.5f}},
};

std::uint16_t Add(MeshGeometry& g, Vector3 p, Vector3 n) {
  g.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}});
  return static_cast<std::uint16_t>(g.vertices.size() - 1);
}

// The upward normal of a strip along `along` lying flat across.
Vector3 StripNormal(Vector3 along) {
  const Vector3 side = Vector3::Cross(along, Vector3::Up());
  const Vector3 normal = Vector3::Cross(side, along).Normalized();
  return normal.y < 0 ? normal * -1 : normal;
}

// Two strips, hip to knee and knee to foot, sharing the knee's pair of vertices. A face takes
// its light from its last vertex (lit per face, see GlWorldRenderer), so the knee carries the
// upper strip's normal and the foot the lower one's.
void AddLeg(MeshGeometry& g, Vector3 hip, Vector3 knee, Vector3 foot) {
  const Vector3 upper = knee - hip, lower = foot - knee;
  const Vector3 across = Vector3::Cross(upper + lower, Vector3::Up()).Normalized() * kHalfWidth;
  const Vector3 upperNormal = StripNormal(upper), lowerNormal = StripNormal(lower);
  const std::uint16_t h0 = Add(g, hip - across, upperNormal), h1 = Add(g, hip + across, upperNormal);
  const std::uint16_t k0 = Add(g, knee - across, upperNormal), k1 = Add(g, knee + across, upperNormal);
  const std::uint16_t f0 = Add(g, foot - across, lowerNormal), f1 = Add(g, foot + across, lowerNormal);
  // Counter-clockwise seen from above, whichever way the leg points; each face's last vertex
  // is one of the strip's far pair.
  const auto strip = [&](Vector3 along, std::uint16_t a0, std::uint16_t a1, std::uint16_t b0, std::uint16_t b1) {
    if (Vector3::Dot(Vector3::Cross(across, along), Vector3::Up()) >= 0) {
      g.indices.insert(g.indices.end(), {a0, a1, b1, a0, b1, b0});
    } else {
      g.indices.insert(g.indices.end(), {a1, a0, b0, a1, b0, b1});
    }
  };
  strip(upper, h0, h1, k0, k1);
  strip(lower, k0, k1, f0, f1);
}

}  // namespace

MeshGeometry InsectLegs() {
  MeshGeometry g;
  for (const Leg& leg : kLegs) {
    for (const float side : {-1.0f, 1.0f}) {
      const auto placed = [side](Vector3 p) { return Vector3{p.x * side, p.y, p.z}; };
      AddLeg(g, placed(leg.hip), placed(leg.knee), placed(leg.foot));
    }
  }
  return g;
}

}  // namespace nibblewick::platform
