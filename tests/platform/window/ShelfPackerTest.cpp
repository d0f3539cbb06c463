// ShelfPackerTest.cpp: rectangles placed on an atlas page never overlap, keep the gap from each
// other and from the page's edges, and are refused once the page has no room for them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/ShelfPacker.h"

namespace nibblewick::platform {
namespace {

struct Placed {
  int x, y, width, height;
};

// Whether a and b, each grown by the gap on every side, still do not reach into each other.
bool Apart(const Placed& a, const Placed& b) {
  constexpr int g = ShelfPacker::kGap;
  return a.x + a.width + g <= b.x || b.x + b.width + g <= a.x || a.y + a.height + g <= b.y || b.y + b.height + g <= a.y;
}

struct Case {
  const char* name;
  int pageWidth, pageHeight;
  std::vector<std::pair<int, int>> sizes;  // asked in this order
  int placed;                              // how many of them fit, from the first
};

TEST(ShelfPackerTest, PlacesApartInsideThePageUntilItIsFull) {
  const std::vector<Case> cases = {
      {"one row", 100, 20, {{30, 10}, {30, 10}, {30, 10}}, 3},
      {"a new shelf under the tallest", 64, 64, {{40, 20}, {40, 5}, {40, 30}}, 3},
      {"too tall for what is left", 64, 40, {{60, 20}, {60, 20}}, 1},
      {"wider than the page less its gaps", 50, 50, {{49, 10}}, 0},
      {"exactly as wide as the page allows", 50, 50, {{48, 10}}, 1},
      {"empty sizes take nothing", 50, 50, {{0, 10}, {10, 0}}, 0},
      {"many small ones", 32, 32, std::vector<std::pair<int, int>>(200, {5, 5}), 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShelfPacker packer(c.pageWidth, c.pageHeight);
    std::vector<Placed> placed;
    for (const auto& [w, h] : c.sizes) {
      const auto slot = packer.Place(w, h);
      if (!slot) continue;
      const Placed p{slot->x, slot->y, w, h};
      EXPECT_GE(p.x, ShelfPacker::kGap);
      EXPECT_GE(p.y, ShelfPacker::kGap);
      EXPECT_LE(p.x + p.width + ShelfPacker::kGap, c.pageWidth);
      EXPECT_LE(p.y + p.height + ShelfPacker::kGap, c.pageHeight);
      for (const Placed& other : placed) EXPECT_TRUE(Apart(p, other)) << p.x << "," << p.y;
      placed.push_back(p);
    }
    EXPECT_EQ(static_cast<int>(placed.size()), c.placed);
  }
}

TEST(ShelfPackerTest, AFullPageStaysFull) {
  ShelfPacker packer(20, 20);
  ASSERT_TRUE(packer.Place(18, 18).has_value());
  EXPECT_FALSE(packer.Place(1, 1).has_value());
  EXPECT_FALSE(packer.Place(1, 1).has_value()) << "asking again finds no room either";
}

}  // namespace
}  // namespace nibblewick::platform
