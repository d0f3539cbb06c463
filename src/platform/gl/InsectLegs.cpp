// InsectLegs.cpp: the legs' places. The front pair reaches forwards, the back pair backwards and
// the middle one out to the side, as an insect stands.
#include "platform/gl/InsectLegs.h"

#include <cstdint>

#include "engine/numbers/Math.h"

namespace nibblewick::platform {
namespace {

using engine::Vector3;

constexpr float kHalfWidth = 0.04f;  // of each leg where it meets the body, in the unit cube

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

// One pair: two tapering legs, each a triangle from a foot to where the pair meets under the
// body, the meeting place's two vertices shared (as an insect's legs, thick at the body and
// fine at the foot). A face takes its light from its last vertex (lit per face, see
// GlWorldRenderer): the feet carry their legs' normals.
void AddPair(MeshGeometry& g, const Pair& pair) {
  const Vector3 left{-0.5f, -0.5f, pair.feet}, middle{0, 0.5f, pair.middle}, right{0.5f, -0.5f, pair.feet};
  const Vector3 across{0, 0, kHalfWidth};
  const std::uint16_t m0 = Add(g, middle - across, Vector3::Up()), m1 = Add(g, middle + across, Vector3::Up());
  for (const Vector3 foot : {left, right}) {
    const Vector3 normal = StripNormal(middle - foot);
    const std::uint16_t f = Add(g, foot, normal);
    // Counter-clockwise seen from above.
    const bool ccw = Vector3::Dot(Vector3::Cross(across * 2, foot - (middle - across)), Vector3::Up()) > 0;
    g.indices.insert(g.indices.end(), {ccw ? m0 : m1, ccw ? m1 : m0, f});
  }
}

}  // namespace

MeshGeometry InsectLegs() {
  MeshGeometry g;
  for (const Pair& pair : kPairs) AddPair(g, pair);
  return g;
}

}  // namespace nibblewick::platform
