// Routes and footing over a few boxes: a floor, a leg standing on it, a board on the leg.
#include <gtest/gtest.h>

#include <vector>

#include "games/termite/WalkableSurfaces.h"

namespace nibblewick {
namespace {

using engine::Quaternion;
using engine::Vector3;

WalkBox Square(Vector3 centre, Vector3 size) { return {centre, Quaternion::Identity(), size / 2}; }

WalkableSurfaces Table(std::initializer_list<WalkBox> extra = {}) {
  WalkableSurfaces s;
  s.Add(Square({0, -0.05f, 0}, {4, 0.1f, 4}));            // floor, top at 0
  s.Add(Square({0, 0.2f, 0}, {0.05f, 0.4f, 0.05f}));      // leg, 0 to 0.4
  s.Add(Square({0.2f, 0.415f, 0}, {0.5f, 0.03f, 0.2f}));  // board on the leg
  for (const WalkBox& b : extra) s.Add(b);
  return s;
}

// Every stretch from `from` through the corners to `goal` stays within reach of a box.
void ExpectOnSurfaces(const WalkableSurfaces& s, Vector3 from, const std::vector<Vector3>& corners, Vector3 goal) {
  std::vector<Vector3> points{from};
  points.insert(points.end(), corners.begin(), corners.end());
  points.push_back(goal);
  for (std::size_t i = 1; i < points.size(); ++i) {
    for (float t = 0; t <= 1; t += 0.05f) {
      const Vector3 p = Vector3::LerpUnclamped(points[i - 1], points[i], t);
      EXPECT_TRUE(s.Supports(p)) << "stretch " << i << " at " << p.x << ", " << p.y << ", " << p.z;
    }
  }
}

TEST(WalkableSurfacesTest, RoutesLeadOverTouchingBoxesNeverThroughTheAir) {
  struct Case {
    const char* name;
    Vector3 from, goal;
    std::size_t corners;  // at least
  };
  const Case cases[] = {
      {"floor to the board's far end", {-1, 0, 0.5f}, {0.4f, 0.43f, 0}, 2},
      {"board down to the floor", {0.4f, 0.43f, 0}, {1, 0, -1}, 2},
      {"up the leg", {1, 0, 1}, {0, 0.2f, 0}, 1},
      {"across the floor", {1, 0, 1}, {-1, 0, -1}, 0},
  };
  const WalkableSurfaces s = Table();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector3> corners;
    ASSERT_TRUE(s.Route(c.from, c.goal, corners));
    EXPECT_GE(corners.size(), c.corners);
    ExpectOnSurfaces(s, c.from, corners, c.goal);
  }
}

TEST(WalkableSurfacesTest, APieceLyingAtAnAngleIsReachedAlongItself) {
  const WalkBox leaning{{1, 0.1f, 0}, Quaternion::Euler(0, 0, 30), Vector3{0.2f, 0.015f, 0.05f}};
  const WalkableSurfaces s = Table({leaning});
  std::vector<Vector3> corners;
  ASSERT_TRUE(s.Route({-1, 0, 0}, leaning.centre, corners));
  ExpectOnSurfaces(s, {-1, 0, 0}, corners, leaning.centre);
}

TEST(WalkableSurfacesTest, AGoalThatNothingLeadsToHasNoRoute) {
  const WalkableSurfaces s = Table({Square({1, 0.5f, 1}, {0.1f, 0.1f, 0.1f})});  // hanging in the air
  std::vector<Vector3> corners{{9, 9, 9}};
  EXPECT_FALSE(s.Route({0, 0, 1}, {1, 0.5f, 1}, corners));
  EXPECT_TRUE(corners.empty());
  EXPECT_FALSE(s.Route({1, 0.8f, -1}, {0, 0, 1}, corners));  // starting in the air
}

TEST(WalkableSurfacesTest, ADropLandsOnTheHighestSurfaceUnderIt) {
  const WalkableSurfaces s = Table();
  const Vector3 overBoard = s.Dropped({0.3f, 0.9f, 0}, 5);
  EXPECT_TRUE(s.Supports(overBoard));
  EXPECT_GT(overBoard.y, 0.43f - WalkableSurfaces::kReach);
  EXPECT_NEAR(s.Dropped({1, 0.9f, 1}, 0.1f).y, 0.8f, 1e-5f);  // no further than asked
  EXPECT_NEAR(s.Dropped({1, 0.9f, 1}, 5).y, 0, WalkableSurfaces::kReach);
  WalkableSurfaces board;
  board.Add(Square({0, 0.4f, 0}, {0.2f, 0.03f, 0.2f}));
  EXPECT_EQ(board.Dropped({1, 0.9f, 1}, 5).y, 0.9f);  // nothing under it
  EXPECT_TRUE(WalkableSurfaces{}.Supports({0, 3, 0}));
}

}  // namespace
}  // namespace nibblewick
