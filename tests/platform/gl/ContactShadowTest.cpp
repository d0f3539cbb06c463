// ContactShadowTest.cpp: the shadow disc darkens smoothly from its middle to nothing at its
// rim, and piled creatures' shadows merge while those of creatures apart, or of a creature and
// the chair it stands under, are all kept. (Two creatures either side of a cell's border keep
// both shadows: the places below stay clear of the borders, a third of 2^-3.25 m apart.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gl/ContactShadow.h"

namespace nibblewick::platform {
namespace {

TEST(ContactShadow, DiscDarkensFromTheMiddleToNothingAtTheRim) {
  const MeshGeometry disc = SoftDisc();
  float lastRadius = -1, lastDarkness = 2;
  for (const MeshGeometry::Vertex& v : disc.vertices) {
    const float radius = std::hypot(v.position[0], v.position[2]);
    EXPECT_LE(radius, 0.5f + 1e-5f);
    EXPECT_EQ(v.position[1], 0);
    if (radius > lastRadius + 1e-5f) {
      EXPECT_LE(v.shade, lastDarkness) << "at " << radius;
      lastRadius = radius;
      lastDarkness = v.shade;
    }
    if (radius < 1e-5f) {
      EXPECT_FLOAT_EQ(v.shade, 1);
    }
    if (radius > 0.5f - 1e-5f) {
      EXPECT_FLOAT_EQ(v.shade, 0);
    }
  }
}

TEST(ContactShadow, PiledShadowsMergeAndOthersStay) {
  using Spots = std::vector<ShadowSpot>;
  const struct {
    const char* name;
    Spots spots;
    std::vector<std::size_t> kept;  // sorted
  } cases[] = {
      {"none", {}, {}},
      {"one", {{{0.3f, 0, 0.2f}, 0.1f}}, {0}},
      {"a pile on one spot",
       {{{0.33f, 0, 0.23f}, 0.1f}, {{0.332f, 0, 0.231f}, 0.1f}, {{0.331f, 0, 0.229f}, 0.1f}},
       {0}},
      {"a body apart", {{{0.33f, 0, 0.23f}, 0.1f}, {{0.44f, 0, 0.23f}, 0.1f}}, {0, 1}},
      {"on top of each other in height", {{{0.33f, 0, 0.23f}, 0.1f}, {{0.33f, 0.3f, 0.23f}, 0.1f}}, {0, 1}},
      {"a creature under the chair's shadow", {{{0.01f, 0, 0.01f}, 0.95f}, {{0.01f, 0, 0.01f}, 0.05f}}, {0, 1}},
      {"negative places", {{{-0.33f, 0, -0.23f}, 0.1f}, {{-0.331f, 0, -0.232f}, 0.1f}}, {0}},
  };
  std::vector<std::pair<ShadowCell, std::size_t>> cells;
  std::vector<std::size_t> kept;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeepOneShadowPerPile(c.spots, cells, kept);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.kept);
  }
}

}  // namespace
}  // namespace nibblewick::platform
