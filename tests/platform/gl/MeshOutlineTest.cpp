// The outline of a closed mesh is where its faces turn from towards the eye to away from it: the
// rim of a box face seen square on, the six-sided rim of a box seen over a corner, the equator of
// a sphere seen from above (one closed ring, so the sphere's seam must not count as an edge).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/gl/MeshDetail.h"
#include "platform/gl/MeshOutline.h"

namespace nibblewick::platform {
namespace {

using engine::Vector3;

struct Seen {
  std::vector<Vector3> ends;  // two per edge
  int towardsEye = 0;         // edges whose face normal points to the eye's side
};

Seen OutlineOf(const MeshGeometry& geometry, Vector3 eye) {
  MeshOutline outline(geometry);
  Seen seen;
  outline.ForEachEdge(eye, [&](Vector3 from, Vector3 to, Vector3 normal) {
    seen.ends.push_back(from);
    seen.ends.push_back(to);
    if (Vector3::Dot(normal, eye - from) > 0) ++seen.towardsEye;
  });
  return seen;
}

TEST(MeshOutline, ABoxSeenSquareOnIsTheRimOfItsNearFace) {
  const Seen seen = OutlineOf(MeshGeometry::Box(), {0, 0, 10});
  ASSERT_EQ(seen.ends.size(), 8u);
  for (const Vector3& p : seen.ends) EXPECT_FLOAT_EQ(p.z, 0.5f);
  EXPECT_EQ(seen.towardsEye, 4);
}

TEST(MeshOutline, ABoxSeenOverACornerIsSixEdgesAvoidingTheNearAndFarCorners) {
  const Seen seen = OutlineOf(MeshGeometry::Box(), {5, 5, 5});
  ASSERT_EQ(seen.ends.size(), 12u);
  for (const Vector3& p : seen.ends) {
    const float sum = p.x + p.y + p.z;
    EXPECT_NE(sum, 1.5f);
    EXPECT_NE(sum, -1.5f);
  }
  EXPECT_EQ(seen.towardsEye, 6);
}

TEST(MeshOutline, ASphereSeenFromAboveIsOneRingAtItsEquator) {
  for (const MeshGeometry::Detail detail : kMeshDetails) {
    SCOPED_TRACE(detail.segments);
    const Seen seen = OutlineOf(MeshGeometry::Sphere(detail), {0, 20, 0});
    ASSERT_EQ(seen.ends.size(), 2u * static_cast<std::size_t>(detail.segments));
    for (const Vector3& p : seen.ends) {
      EXPECT_NEAR(p.y, 0, 1e-5);
      EXPECT_NEAR(std::hypot(p.x, p.z), 0.5f, 1e-5);
    }
  }
}

}  // namespace
}  // namespace nibblewick::platform
