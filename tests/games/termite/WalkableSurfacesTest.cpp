// Routes and footing over a few boxes (a floor, a leg standing on it, a board on the leg) and
// over levels of many such tables, where a route must not depend on how far the level goes on.
#include <gtest/gtest.h>

#include <algorithm>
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

// Tables of a leg and a board each, `side` by `side`, `spacing` metres apart on one floor.
WalkableSurfaces Tables(int side, float spacing) {
  WalkableSurfaces s;
  const float across = static_cast<float>(side) * spacing + 1;
  s.Add(Square({across / 2 - 0.5f, -0.05f, across / 2 - 0.5f}, {across, 0.1f, across}));
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const Vector3 at{static_cast<float>(column) * spacing, 0, static_cast<float>(row) * spacing};
      s.Add(Square(at + Vector3{0, 0.2f, 0}, {0.05f, 0.4f, 0.05f}));
      s.Add(Square(at + Vector3{0.2f, 0.415f, 0}, {0.5f, 0.03f, 0.2f}));
    }
  }
  return s;
}

TEST(WalkableSurfacesTest, EveryBoardOfALargeLevelIsReachedOverTheSurfaces) {
  const WalkableSurfaces s = Tables(12, 0.8f);
  const Vector3 from{-0.4f, 0, -0.4f};
  std::vector<Vector3> corners;
  for (int row = 0; row < 12; row += 5) {
    for (int column = 0; column < 12; column += 5) {
      const Vector3 goal{static_cast<float>(column) * 0.8f + 0.4f, 0.43f, static_cast<float>(row) * 0.8f};
      SCOPED_TRACE(testing::Message() << "table " << column << ", " << row);
      ASSERT_TRUE(s.Route(from, goal, corners));
      EXPECT_GE(corners.size(), 2u);
      ExpectOnSurfaces(s, from, corners, goal);
    }
  }
}

// The route to a table is the same on a level of one table as among many others further off.
TEST(WalkableSurfacesTest, TablesFarOffDoNotChangeARoute) {
  WalkableSurfaces alone = Table();
  WalkableSurfaces among = Table();
  for (int i = 0; i < 200; ++i) {
    const Vector3 at{5 + static_cast<float>(i % 20) * 0.8f, 0, static_cast<float>(i / 20) * 0.8f};
    among.Add(Square(at + Vector3{0, 0.2f, 0}, {0.05f, 0.4f, 0.05f}));
    among.Add(Square(at + Vector3{0.2f, 0.415f, 0}, {0.5f, 0.03f, 0.2f}));
  }
  std::vector<Vector3> expected, corners;
  ASSERT_TRUE(alone.Route({-1, 0, 0.5f}, {0.4f, 0.43f, 0}, expected));
  ASSERT_TRUE(among.Route({-1, 0, 0.5f}, {0.4f, 0.43f, 0}, corners));
  EXPECT_EQ(corners, expected);
}

// A board just beside the start whose only way up is a ramp of boxes far round: the route goes
// that long way rather than none being found.
TEST(WalkableSurfacesTest, ARouteWindingFarFromTheStraightWayIsFound) {
  WalkableSurfaces s;
  s.Add(Square({0, -0.05f, 0}, {20, 0.1f, 20}));        // floor, top at 0
  s.Add(Square({0.5f, 0.6f, 0}, {0.4f, 0.03f, 0.4f}));  // the board, high in the air
  s.Add(Square({4.5f, 0.6f, 0}, {7.6f, 0.03f, 0.1f}));  // a walk out to x = 8.3 at its height
  s.Add(Square({8.3f, 0.3f, 0}, {0.1f, 0.6f, 0.1f}));   // a post down to the floor far off
  const Vector3 from{0, 0, 0.5f}, goal{0.5f, 0.63f, 0};
  std::vector<Vector3> corners;
  ASSERT_TRUE(s.Route(from, goal, corners));
  ExpectOnSurfaces(s, from, corners, goal);
  EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](Vector3 c) { return c.x > 8; }));
}

}  // namespace
}  // namespace nibblewick
