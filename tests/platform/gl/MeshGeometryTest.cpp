// Every primitive fills the unit cube exactly (so a MeshShape's size is its extent), with unit
// normals that point outwards and indices inside the vertex list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/gl/ContactShadow.h"
#include "platform/gl/InsectLegs.h"
#include "platform/gl/MeshDetail.h"
#include "platform/gl/MeshGeometry.h"
#include "platform/gl/SurfacePattern.h"

namespace nibblewick::platform {
namespace {

struct Case {
  const char* name;
  MeshGeometry geometry;
};

TEST(MeshGeometry, ShapesFillTheUnitCubeWithOutwardNormals) {
  const Case cases[] = {{"box", MeshGeometry::Box()},
                        {"slab", MeshGeometry::Slab()},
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

// The window culls back faces: a triangle wound clockwise seen from outside would leave a hole.
// A triangle of no area (at a pole) would draw nothing and still cost a software rasteriser.
TEST(MeshGeometry, TrianglesHaveAreaAndWindCounterClockwiseSeenFromOutsideAtEveryDetail) {
  for (const MeshGeometry::Detail detail : kMeshDetails) {
    const Case cases[] = {{"box", MeshGeometry::Box()},
                          {"slab", MeshGeometry::Slab()},
                          {"shadow disc", SoftDisc()},
                          {"insect legs", InsectLegs()},
                          {"wooden box", SurfacedBox(engine::MeshShape::Surface::Wood, {1.3f, 0.3f, 0.05f})},
                          {"cloth box", SurfacedBox(engine::MeshShape::Surface::Cloth, {0.4f, 0.2f, 0.6f})},
                          {"iced box", SurfacedBox(engine::MeshShape::Surface::Icing, {0.035f, 0.08f, 0.05f})},
                          {"sphere", MeshGeometry::Sphere(detail)},
                          {"cylinder", MeshGeometry::Cylinder(detail)},
                          {"capsule", MeshGeometry::Capsule(0.2f, detail)}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(detail.segments) + " segments");
      const auto& v = c.geometry.vertices;
      int inwards = 0, degenerate = 0;
      for (std::size_t t = 0; t + 2 < c.geometry.indices.size(); t += 3) {
        const float* a = v[c.geometry.indices[t]].position;
        const float* b = v[c.geometry.indices[t + 1]].position;
        const float* d = v[c.geometry.indices[t + 2]].position;
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        const float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const float area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (area < 1e-6f) {
          ++degenerate;
          continue;
        }
        // The vertex a face lit per face takes its light from (GL's last).
        const float* normal = v[c.geometry.indices[t + 2]].normal;
        if (n[0] * normal[0] + n[1] * normal[1] + n[2] * normal[2] <= 0) ++inwards;
      }
      EXPECT_EQ(inwards, 0) << "of " << c.geometry.indices.size() / 3;
      EXPECT_EQ(degenerate, 0) << "of " << c.geometry.indices.size() / 3;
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
