// The grid of walkable boxes answers as looking at every box would: each box that meets a
// region is found, once, whether it is small, wide or out at the edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games/termite/BoxGrid.h"

namespace nibblewick {
namespace {

using engine::Vector3;

bool Meet(const WorldBounds& a, const WorldBounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

WorldBounds Around(Vector3 centre, Vector3 half) { return {centre - half, centre + half}; }

TEST(BoxGridTest, FindsEveryBoxThatMeetsARegionOnce) {
  struct Case {
    const char* name;
    float spread;   // metres the boxes' centres lie within
    float largest;  // metres, the largest half size
  };
  const Case cases[] = {
      {"a chair's worth", 1, 0.3f},
      {"a wide level of small boxes", 60, 0.2f},
      {"boxes wider than the cells kept apart", 10, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-c.spread, c.spread), size(0.01f, c.largest);
    std::vector<WorldBounds> boxes;
    boxes.push_back(Around({0, -0.05f, 0}, {40, 0.05f, 40}));  // a floor under everything
    for (int i = 0; i < 300; ++i)
      boxes.push_back(Around({at(random), at(random), at(random)}, {size(random), size(random), size(random)}));
    BoxGrid grid;
    grid.Build(boxes);
    for (int q = 0; q < 200; ++q) {
      const WorldBounds region =
          Around({at(random) * 1.2f, at(random), at(random) * 1.2f}, {size(random), 0.1f, size(random)});
      std::vector<std::size_t> found;
      grid.ForEachNear(region, [&](std::size_t i) { found.push_back(i); });
      std::sort(found.begin(), found.end());
      EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (Meet(boxes[i], region)) {
          EXPECT_TRUE(std::binary_search(found.begin(), found.end(), i)) << "box " << i;
        }
      }
    }
  }
}

TEST(BoxGridTest, ABuildReplacesTheBoxesBefore) {
  BoxGrid grid;
  grid.Build({Around({0, 0, 0}, {1, 1, 1}), Around({5, 0, 5}, {1, 1, 1})});
  grid.Build({Around({5, 0, 5}, {0.5f, 0.5f, 0.5f})});
  std::vector<std::size_t> found;
  grid.ForEachNear(Around({5, 0, 5}, {0.1f, 0.1f, 0.1f}), [&](std::size_t i) { found.push_back(i); });
  EXPECT_EQ(found, std::vector<std::size_t>{0});
  grid.Build({});
  found.clear();
  grid.ForEachNear(Around({0, 0, 0}, {9, 9, 9}), [&](std::size_t i) { found.push_back(i); });
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace nibblewick
