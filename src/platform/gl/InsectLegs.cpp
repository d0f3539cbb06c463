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

// A strip from a to b, as wide as kHalfWidth twice, facing upwards and wound to face so.
void AddSegment(MeshGeometry& g, Vector3 a, Vector3 b) {
  const Vector3 along = (b - a).Normalized();
  const Vector3 side = Vector3::Cross(along, Vector3::Up()).Normalized() * kHalfWidth;
  Vector3 normal = Vector3::Cross(side, along).Normalized();
  if (normal.y < 0) normal = normal * -1;
  const std::uint16_t c[4] = {Add(g, a - side, normal), Add(g, a + side, normal), Add(g, b + side, normal),
                              Add(g, b - side, normal)};
  const Vector3 p0 = a - side, p1 = a + side, p3 = b - side;
  const bool ccw = Vector3::Dot(Vector3::Cross(p1 - p0, p3 - p0), normal) > 0;
  if (ccw) {
    g.indices.insert(g.indices.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
  } else {
    g.indices.insert(g.indices.end(), {c[0], c[2], c[1], c[0], c[3], c[2]});
  }
}

}  // namespace

MeshGeometry InsectLegs() {
  MeshGeometry g;
  for (const Leg& leg : kLegs) {
    for (const float side : {-1.0f, 1.0f}) {
      const auto placed = [side](Vector3 p) { return Vector3{p.x * side, p.y, p.z}; };
      AddSegment(g, placed(leg.hip), placed(leg.knee));
      AddSegment(g, placed(leg.knee), placed(leg.foot));
    }
  }
  return g;
}

}  // namespace nibblewick::platform
