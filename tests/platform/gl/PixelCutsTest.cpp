// PixelCutsTest.cpp: the pieces a UI quad is cut into share out exactly the pixels of the whole
// (each once, none outside), as the rasteriser assigns pixels by their centres; the pixels given
// to the plain program are ones the rounded shader covers whole, and on large shapes they are most
// of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gl/PixelCuts.h"

namespace nibblewick::platform {
namespace {

// Left and top edges count as inside, right and bottom ones as outside, so a centre lying exactly
// on an edge shared by two boxes belongs to just one of them. In the case with edges on pixel
// centres, the left edge at 4.5 takes pixel 4 and the right edge at 80.5 leaves pixel 80 out.
bool HasCentre(const PixelBox& box, int x, int y) {
  const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
  return box.left <= cx && cx < box.right && box.top <= cy && cy < box.bottom;
}

// A template because each BoxList size is a type of its own. A count of 0 shows a gap, 2 or more
// an overlap.
template <class Boxes>
int PiecesWithCentre(const Boxes& boxes, int x, int y) {
  return static_cast<int>(
      std::count_if(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return HasCentre(b, x, y); }));
}

// The UI's rounded fragment program, for a pixel centre.
float ShaderCoverage(const RoundedBox& shape, int x, int y) {
  const PixelBox& b = shape.box;
  const float halfX = (b.right - b.left) / 2, halfY = (b.bottom - b.top) / 2;
  // A radius above half the shorter side is cut down to it: 100 on the 80 by 40 box becomes 20.
  const float radius = std::min(shape.radius, std::min(halfX, halfY));
  // qx and qy measure from the centre of the nearest corner's arc, positive towards the corner. On
  // that 80 by 40 box, pixel (0, 20) has qx = 39.5 - 20 = 19.5 and qy = 0.5 - 0 = 0.5.
  const float qx = std::abs(static_cast<float>(x) + 0.5f - b.left - halfX) - (halfX - radius);
  const float qy = std::abs(static_cast<float>(y) + 0.5f - b.top - halfY) - (halfY - radius);
  // Signed distance to the outline, negative inside. The hypot term rules beside the arcs, the min
  // term where both q are negative. The pixel above gets about 19.506 - 20 = -0.494.
  const float distance = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  // Coverage reaches 1 only half a pixel inside the outline, so that pixel gets about 0.994 and
  // must not go to the plain program.
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

struct Shape {
  const char* name;
  RoundedBox shape;
  bool mostlyWhole;  // large enough that the plain program should take most of what it can
};

TEST(PixelCutsTest, RoundedPiecesShareOutTheQuadAndThePlainOnesAreCoveredWhole) {
  const std::vector<Shape> shapes = {
      {"a card on whole pixels", {{30, 1570, 270, 1870}, 26}, true},
      {"off the pixel grid", {{10.3f, 20.7f, 110.7f, 70.9f}, 12}, true},
      {"edges on pixel centres", {{4.5f, 2.5f, 80.5f, 60.5f}, 9}, true},
      {"radius 0", {{5, 5, 69, 69}, 0}, true},
      {"radius below half a pixel", {{0.25f, 0.75f, 64.25f, 40.75f}, 0.3f}, true},
      {"a pill: radius half the height", {{0.5f, 3.25f, 300.5f, 47.25f}, 22}, true},
      {"a tall pill", {{7, 3, 51, 403}, 22}, true},
      {"a circle", {{49, 1804, 169, 1924}, 60}, true},
      {"a circle off the grid", {{0.4f, 0.6f, 101.1f, 101.3f}, 50.35f}, true},
      {"radius beyond half the shorter side", {{0, 0, 80, 40}, 100}, true},
      {"thinner than a pixel", {{1.2f, 1.7f, 2.0f, 4.7f}, 1}, false},
      {"two pixels", {{0, 0, 2, 2}, 1}, false},
      {"a thin line", {{0, 0.3f, 500, 3.3f}, 1.5f}, false},
      {"small", {{3.7f, 2.2f, 20.1f, 15.9f}, 4}, false},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const BoxList<5> whole = WholeCoverage(s.shape);
    const BoxList<12> partial = PartialCoverage(s.shape);
    const PixelBox& b = s.shape.box;
    int wholePixels = 0, coveredWhole = 0;
    // Two pixels of surroundings on each side, so that a piece sticking out of the quad is caught
    // too.
    for (int y = static_cast<int>(std::floor(b.top)) - 2; y < static_cast<int>(std::ceil(b.bottom)) + 2; ++y) {
      for (int x = static_cast<int>(std::floor(b.left)) - 2; x < static_cast<int>(std::ceil(b.right)) + 2; ++x) {
        const int inWhole = PiecesWithCentre(whole, x, y);
        ASSERT_EQ(inWhole + PiecesWithCentre(partial, x, y), HasCentre(b, x, y) ? 1 : 0) << x << "," << y;
        const bool shaderWhole = HasCentre(b, x, y) && ShaderCoverage(s.shape, x, y) >= 1;
        // Checked one way only: a wholly covered pixel may still be among the partial pieces, and
        // the count after the loops limits how many are.
        if (inWhole > 0) {
          EXPECT_TRUE(shaderWhole) << x << "," << y << " got " << ShaderCoverage(s.shape, x, y);
        }
        wholePixels += inWhole;
        coveredWhole += shaderWhole ? 1 : 0;
      }
    }
    for (const PixelBox& part : whole) {
      EXPECT_EQ(part.left, std::round(part.left));
      EXPECT_EQ(part.top, std::round(part.top));
      EXPECT_EQ(part.right, std::round(part.right));
      EXPECT_EQ(part.bottom, std::round(part.bottom));
    }
    if (s.mostlyWhole) {
      EXPECT_GT(wholePixels, coveredWhole / 2);
    }
  }
}

TEST(PixelCutsTest, OutsideAHoleLeavesEveryOtherPixelOnce) {
  struct Case {
    const char* name;
    PixelBox box, hole;
  };
  const std::vector<Case> cases = {
      {"hole inside", {0.3f, 0.6f, 60.2f, 40.8f}, {10, 10, 20, 30}},
      {"hole across the top edge", {0.3f, 5.6f, 60.2f, 40.8f}, {10, 0, 20, 30}},
      {"hole across a corner", {0.3f, 0.6f, 60.2f, 40.8f}, {50, 30, 70, 50}},
      {"hole across the whole width", {0, 0, 64, 64}, {-5, 20, 70, 30}},
      {"hole over the whole box", {2.5f, 2.5f, 9.5f, 9.5f}, {0, 0, 12, 12}},
      {"hole apart", {0, 0, 10, 10}, {20, 20, 30, 30}},
      {"hole touching an edge", {0, 0, 10, 10}, {10, 0, 20, 10}},
  };
  // A hole covering the whole box must leave no centre at all, and one that is apart or only
  // touching must take none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxList<4> rest = Outside(c.box, c.hole);
    for (int y = -6; y < 76; ++y) {
      for (int x = -6; x < 76; ++x) {
        const bool kept = HasCentre(c.box, x, y) && !HasCentre(c.hole, x, y);
        ASSERT_EQ(PiecesWithCentre(rest, x, y), kept ? 1 : 0) << x << "," << y;
      }
    }
  }
}

TEST(PixelCutsTest, WholePixelsAreThoseWhoseCentreIsHalfAPixelInside) {
  EXPECT_EQ(WholePixels({0, 0, 1080, 280}).right, 1080);
  // Edges move inwards to whole pixels: pixel 1's centre is only 0.3 below the top at 1.2, so the
  // top becomes 2.
  const PixelBox cut = WholePixels({0.5f, 1.2f, 10.5f, 9.8f});
  EXPECT_EQ(cut.left, 1);
  EXPECT_EQ(cut.top, 2);
  EXPECT_EQ(cut.right, 10);
  EXPECT_EQ(cut.bottom, 9);
  // Rounding inwards turns 3.2 and 3.9 into 4 and 3, crossed edges that must count as empty.
  EXPECT_TRUE(WholePixels({3.2f, 0, 3.9f, 5}).Empty());
}

}  // namespace
}  // namespace nibblewick::platform
