// Every primitive fills the unit cube exactly (so a MeshShape's size is its extent), with unit
// normals that point outwards and indices inside the vertex list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/window/MeshGeometry.h"

namespace nibblewick::platform {
namespace {

struct Case {
  const char* name;
  MeshGeometry geometry;
};

TEST(MeshGeometry, ShapesFillTheUnitCubeWithOutwardNormals) {
  const Case cases[] = {{"box", MeshGeometry::Box()},
                        {"sphere", MeshGeometry::Sphere()},
                        {"cylinder", MeshGeometry::Cylinder()},
                        {"capsule", MeshGeometry::Capsule(0.2f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshGeometry& g = c.geometry;
    ASSERT_FALSE(g.indices.empty());
    EXPECT_EQ(g.indices.size() % 3, 0u);
    for (std::uint16_t i : g.indices) ASSERT_LT(i, g.vertices.size());
    float low[3] = {1, 1, 1}, high[3] = {-1, -1, -1};
    for (const MeshGeometry::Vertex& v : g.vertices) {
      float length = 0, outwards = 0;
      for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], v.position[axis]);
        high[axis] = std::max(high[axis], v.position[axis]);
        length += v.normal[axis] * v.normal[axis];
        outwards += v.normal[axis] * v.position[axis];
      }
      EXPECT_NEAR(length, 1, 1e-4);
      EXPECT_GT(outwards, 0);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(low[axis], -0.5f, 1e-5) << "axis " << axis;
      EXPECT_NEAR(high[axis], 0.5f, 1e-5) << "axis " << axis;
    }
  }
}

TEST(MeshGeometry, CapsuleCapsTakeTheAskedHeight) {
  const MeshGeometry g = MeshGeometry::Capsule(0.2f);
  // Vertices on the widest ring (radius 0.5) lie on the straight part, at most 0.3 from the middle.
  for (const MeshGeometry::Vertex& v : g.vertices) {
    const float radius = std::hypot(v.position[0], v.position[2]);
    if (radius > 0.5f - 1e-5f) {
      EXPECT_LE(std::fabs(v.position[1]), 0.3f + 1e-5f);
    }
  }
}

}  // namespace
}  // namespace nibblewick::platform
