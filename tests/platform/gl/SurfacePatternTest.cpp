// SurfacePatternTest.cpp: the materials' patches tile every face (no gap, no overlap, nothing
// outside), come out the same at every load, keep their size in metres whatever the box's size
// (so boxes of one material side by side show the same planks and checks), and fit a mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/gl/SurfacePattern.h"

namespace nibblewick::platform {
namespace {

using engine::MeshShape;
using Facing = SurfaceFace::Facing;
using Surface = MeshShape::Surface;

struct FaceCase {
  const char* name;
  Surface surface;
  SurfaceFace face;
};

// The floors, the bed, a chair post, a cake slice's side and top, a shirt's front.
const FaceCase kFaces[] = {
    {"termite floor", Surface::Wood, {16, 6, Facing::Up}},
    {"chair post", Surface::Wood, {0.05f, 0.93f, Facing::Side}},
    {"mattress", Surface::Cloth, {1.1f, 2.1f, Facing::Up}},
    {"mattress side", Surface::Cloth, {2.1f, 0.14f, Facing::Side}},
    {"shirt", Surface::Cloth, {0.17f, 0.27f, Facing::Side}},
    {"slice side", Surface::Icing, {0.035f, 0.08f, Facing::Side}},
    {"slice top", Surface::Icing, {0.035f, 0.05f, Facing::Up}},
    {"underside", Surface::Wood, {1.2f, 2.2f, Facing::Down}},
    {"plain", Surface::Plain, {1, 1, Facing::Up}},
};

// Every point of a grid finer than the smallest patch lies in exactly one patch.
TEST(SurfacePattern, PatchesCoverEachFaceExactlyOnce) {
  for (const FaceCase& c : kFaces) {
    SCOPED_TRACE(c.name);
    const std::vector<SurfacePatch> patches = SurfacePatches(c.surface, c.face);
    ASSERT_FALSE(patches.empty());
    double area = 0;
    for (const SurfacePatch& p : patches) {
      EXPECT_GE(p.u0, -1e-5f);
      EXPECT_GE(p.v0, -1e-5f);
      EXPECT_LE(p.u1, c.face.width + 1e-4f);
      EXPECT_LE(p.v1, c.face.height + 1e-4f);
      EXPECT_GT(p.u1, p.u0);
      EXPECT_GT(p.v1, p.v0);
      EXPECT_GT(p.shade, 0.5f);
      EXPECT_LE(p.shade * (1 - p.glaze) + p.glaze, 1.05f);
      area += double{p.u1 - p.u0} * (p.v1 - p.v0);
    }
    EXPECT_NEAR(area, double{c.face.width} * c.face.height, 1e-3 * c.face.width * c.face.height);
    // Gaps and overlaps at the sampled points; a slightly irrational step misses the seams.
    const int steps = 157;
    int wrong = 0;
    for (int i = 0; i < steps; ++i) {
      for (int j = 0; j < steps; ++j) {
        const float u = c.face.width * (static_cast<float>(i) + 0.5f) / steps;
        const float v = c.face.height * (static_cast<float>(j) + 0.5f) / steps;
        int covering = 0;
        for (const SurfacePatch& p : patches) covering += (u >= p.u0 && u < p.u1 && v >= p.v0 && v < p.v1) ? 1 : 0;
        wrong += covering == 1 ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(SurfacePattern, IsTheSameAtEveryLoadAndPlainWhereNeverSeen) {
  for (const FaceCase& c : kFaces) {
    SCOPED_TRACE(c.name);
    const std::vector<SurfacePatch> a = SurfacePatches(c.surface, c.face), b = SurfacePatches(c.surface, c.face);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].u0, b[i].u0);
      EXPECT_EQ(a[i].v1, b[i].v1);
      EXPECT_EQ(a[i].shade, b[i].shade);
      EXPECT_EQ(a[i].glaze, b[i].glaze);
    }
    const bool unseen = c.surface == Surface::Plain || c.face.facing == Facing::Down;
    bool finished = false;
    for (const SurfacePatch& p : a) finished = finished || p.shade != 1 || p.glaze != 0;
    EXPECT_EQ(finished, !unseen) << "a finish everywhere it is seen";
    if (unseen) {
      EXPECT_EQ(a.size(), 1u) << "one plain patch where not";
    }
  }
}

// A box twice the size shows the smaller one's planks and checks where the smaller one lies,
// away from its far edges (where planks and hems are cut off): the pattern is laid out in
// metres from the face's corner, not stretched to the box.
TEST(SurfacePattern, KeepsItsSizeInMetresOnBiggerBoxes) {
  // Pairs within one class of size (floors have wider planks that run unbroken, small pieces
  // such as clothes checks instead of bands).
  const struct {
    Surface surface;
    SurfaceFace small, big;
  } pairs[] = {{Surface::Wood, {3.0f, 0.8f, Facing::Up}, {6.0f, 1.4f, Facing::Up}},
               {Surface::Cloth, {0.3f, 0.25f, Facing::Side}, {0.6f, 0.34f, Facing::Side}}};
  for (const auto& [surface, small, big] : pairs) {
    SCOPED_TRACE(small.width);
    const std::vector<SurfacePatch> large = SurfacePatches(surface, big);
    int compared = 0;
    for (const SurfacePatch& p : SurfacePatches(surface, small)) {
      if (p.u0 <= 0 || p.v0 <= 0 || p.u1 >= small.width - 0.03f || p.v1 >= small.height - 0.03f) continue;
      bool found = false;
      for (const SurfacePatch& q : large) {
        found = found || (std::fabs(q.u0 - p.u0) < 1e-5f && std::fabs(q.u1 - p.u1) < 1e-5f &&
                          std::fabs(q.v0 - p.v0) < 1e-5f && std::fabs(q.v1 - p.v1) < 1e-5f && q.shade == p.shade);
      }
      EXPECT_TRUE(found) << p.u0 << "," << p.v0 << " to " << p.u1 << "," << p.v1;
      ++compared;
    }
    EXPECT_GT(compared, 3);
  }
}

// The largest surfaced boxes of the scenes: their vertices fit 16-bit indices, and the box
// still fills the unit cube as the plain box does.
TEST(SurfacePattern, TheScenesLargestBoxesFitAMesh) {
  const struct {
    Surface surface;
    engine::Vector3 size;
  } boxes[] = {{Surface::Wood, {16, 0.1f, 6}},
               {Surface::Wood, {12, 0.1f, 6}},
               {Surface::Cloth, {1.1f, 0.14f, 2.1f}},
               {Surface::Wood, {2.4f, 0.04f, 1.7f}}};
  for (const auto& box : boxes) {
    const MeshGeometry g = SurfacedBox(box.surface, box.size);
    EXPECT_LT(g.vertices.size(), 65536u);
    float low = 1, high = -1;
    for (const MeshGeometry::Vertex& v : g.vertices) {
      for (const float p : v.position) {
        low = std::min(low, p);
        high = std::max(high, p);
      }
    }
    EXPECT_NEAR(low, -0.5f, 1e-5f);
    EXPECT_NEAR(high, 0.5f, 1e-5f);
  }
}

}  // namespace
}  // namespace nibblewick::platform
