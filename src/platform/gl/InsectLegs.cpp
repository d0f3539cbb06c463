// InsectLegs.cpp: the legs' places. The front pair reaches forwards, the back pair backwards and
// the middle one out to the side, as an insect stands.
#include "platform/gl/InsectLegs.h"

#include <cstdint>

#include "engine/numbers/Math.h"

namespace nibblewick::platform {
namespace {

using engine::Vector3;

constexpr float kHalfWidth = 0.03f;  // of each strip, in the unit cube

struct Pair {
  float feet;    // z of both feet
  float middle;  // z where the pair meets under the body
};
constexpr Pair kPairs[] = {{0.5f, 0.14f}, {0, 0}, {-0.5f, -0.14f}};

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

// One pair: a strip from the left foot up to the middle under the body and down to the right
// foot, the middle's two vertices shared. A face takes its light from its last vertex (lit per
// face, see GlWorldRenderer), so the middle carries the left leg's normal and the right foot
// the right leg's.
void AddPair(MeshGeometry& g, const Pair& pair) {
  const Vector3 left{-0.5f, -0.5f, pair.feet}, middle{0, 0.5f, pair.middle}, right{0.5f, -0.5f, pair.feet};
  const Vector3 across{0, 0, kHalfWidth};
  const Vector3 leftNormal = StripNormal(middle - left), rightNormal = StripNormal(right - middle);
  const std::uint16_t l0 = Add(g, left - across, leftNormal), l1 = Add(g, left + across, leftNormal);
  const std::uint16_t m0 = Add(g, middle - across, leftNormal), m1 = Add(g, middle + across, leftNormal);
  const std::uint16_t r0 = Add(g, right - across, rightNormal), r1 = Add(g, right + across, rightNormal);
  // Counter-clockwise seen from above, each face's last vertex one of the leg's far pair.
  const auto strip = [&](Vector3 along, std::uint16_t a0, std::uint16_t a1, std::uint16_t b0, std::uint16_t b1) {
    if (Vector3::Dot(Vector3::Cross(across, along), Vector3::Up()) >= 0) {
      g.indices.insert(g.indices.end(), {a0, a1, b1, a0, b1, b0});
    } else {
      g.indices.insert(g.indices.end(), {a1, a0, b0, a1, b0, b1});
    }
  };
  strip(middle - left, l0, l1, m0, m1);
  strip(right - middle, m0, m1, r0, r1);
}

}  // namespace

MeshGeometry InsectLegs() {
  MeshGeometry g;
  for (const Pair& pair : kPairs) AddPair(g, pair);
  return g;
}

}  // namespace nibblewick::platform
