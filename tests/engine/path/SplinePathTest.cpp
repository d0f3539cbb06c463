// Spline path follower and path container: the curve passes through its points at constant
// speed, the start options, live speed changes, one end callback, copied positions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../EngineFixture.h"
#include "engine/path/PathContainer.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine::testing {
namespace {

// Time one frame is taken to cover, so speed times kFrame is the travel per frame: at 4 units/s
// that is about 0.067.
constexpr float kFrame = 1.0f / 60.0f;

// The container and the follower sit on the same object, and each report from onPathEnd raises
// ends, so a test can tell not only that a path ended but how often.
class SplinePathTest : public EngineTest {
 protected:
  SplinePathTest() : flyer(Make("Flyer")) {
    path = &flyer.AddComponent<PathContainer>();
    follower = &flyer.AddComponent<SplinePathFollower>();
    follower->SetPath(path);
    follower->onPathEnd.Add([this] { ++ends; });
  }

  // Sets points, speed and start option before StartFollowing, because the follower takes its
  // speed from the setting when a path starts. The start index is not touched: a test that needs
  // one sets it beforehand, and it stays for later calls.
  void Follow(std::vector<Vector3> points, float speed, bool moveToStart) {
    path->SetPoints(points);
    follower->SetSpeedSetting(speed);
    follower->SetMoveToPathStart(moveToStart);
    follower->StartFollowing();
  }

  Vector3 Here() const { return flyer.transform().Position(); }

  GameObject& flyer;
  PathContainer* path = nullptr;
  SplinePathFollower* follower = nullptr;
  int ends = 0;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(SplinePathTest, CurvePassesThroughEveryPointAtConstantSpeed) {
  const std::vector<Vector3> points{{0, 0, 0}, {3, 2, 0}, {6, -1, 1}, {8, 3, 2}};
  Follow(points, 4, false);
  // Larger than any distance here, so the first sample always replaces it.
  std::vector<float> closest(points.size(), 1e9f);
  Vector3 previous = Here();
  float slowest = 1e9f;
  float fastest = 0;
  while (follower->IsMoving()) {
    Frames(1);
    const float step = Vector3::Distance(previous, Here());
    // The frame that reaches the end may cover less than a full step, so it is kept out of the
    // speed bounds. It still counts for the closest distances below, which the last point needs.
    if (follower->IsMoving()) {
      slowest = std::min(slowest, step);
      fastest = std::max(fastest, step);
    }
    previous = Here();
    for (std::size_t i = 0; i < points.size(); ++i) {
      closest[i] = std::min(closest[i], Vector3::Distance(Here(), points[i]));
    }
  }
  // Positions are seen once a frame, so the curve may pass a point between two samples. One full
  // step, about 0.067, is allowed for that.
  for (float gap : closest) EXPECT_LT(gap, 4 * kFrame);
  // A step is measured as a straight line, which is a little shorter than the curve between its
  // ends. The 3% margin accepts steps from about 0.065 to 0.069.
  EXPECT_GT(slowest, 4 * kFrame * 0.97f);
  EXPECT_LT(fastest, 4 * kFrame * 1.03f);
  ExpectNear(Here(), points.back());
}

TEST_F(SplinePathTest, StartOptionsDecideWhereTheFirstLegBegins) {
  struct Case {
    bool moveToStart;
    int startIndex;
    Vector3 expectedStart;
  };
  const std::vector<Vector3> points{{10, 0, 0}, {12, 0, 0}, {14, 0, 0}};
  // Index 9 is past the last point and must act as the last, and -3 must act as the first. With
  // moveToStart the object stays at its own position and travels from there, whatever the index.
  for (const Case& c : {Case{true, 0, {0, 0, 0}}, Case{false, 0, {10, 0, 0}}, Case{false, 1, {12, 0, 0}},
                        Case{false, 9, {14, 0, 0}}, Case{false, -3, {10, 0, 0}}, Case{true, 2, {0, 0, 0}}}) {
    // The case before has moved the object, and the moveToStart cases measure from where it
    // stands.
    flyer.transform().SetPosition({0, 0, 0});
    follower->SetStartIndex(c.startIndex);
    Follow(points, 1, c.moveToStart);
    ExpectNear(Here(), c.expectedStart);
    // The points lie on one line, so lengths are plain differences: index 1 starts at x = 12 and
    // leaves 14 - 12 = 2, while moveToStart from the origin gives 14.
    const float toTravel = c.moveToStart ? 14.0f : 14.0f - c.expectedStart.x;
    EXPECT_NEAR(follower->CurveLength(), toTravel, 1e-2f) << c.moveToStart << " " << c.startIndex;
  }
}

TEST_F(SplinePathTest, SpeedChangeWhileMovingActsInTheNextFrame) {
  Follow({{0, 0, 0}, {100, 0, 0}}, 6, false);
  Frames(1);
  EXPECT_FLOAT_EQ(follower->Speed(), 6);
  follower->SetSpeed(12);
  const float before = follower->Travelled();
  Frames(1);
  // The new speed must count for the whole next frame: 12 / 60 = 0.2 units, where the old speed
  // would give 0.1.
  EXPECT_NEAR(follower->Travelled() - before, 12 * kFrame, 1e-4f);
  // SpeedSetting is read back after SetSpeed alone, so this shows that a live change also becomes
  // the setting for the next path.
  Follow({{0, 0, 0}, {100, 0, 0}}, follower->SpeedSetting(), false);
  EXPECT_FLOAT_EQ(follower->Speed(), 12);
}

TEST_F(SplinePathTest, SpeedSettingIsReadWhenAPathStarts) {
  Follow({{0, 0, 0}, {100, 0, 0}}, 6, false);
  follower->SetSpeedSetting(30);
  // Unlike SetSpeed, the setting leaves a running path alone until StartFollowing reads it again.
  EXPECT_FLOAT_EQ(follower->Speed(), 6);
  follower->StartFollowing();
  EXPECT_FLOAT_EQ(follower->Speed(), 30);
}

TEST_F(SplinePathTest, EndIsReportedOnceFromTheUpdatePhase) {
  // 60 units/s covers the whole path of 1 unit in a single frame. The count must still be 0 after
  // the call, so the end may not be reported from inside StartFollowing.
  Follow({{0, 0, 0}, {1, 0, 0}}, 60, false);
  EXPECT_EQ(ends, 0);
  Frames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(follower->IsMoving());
  Frames(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(SplinePathTest, RestartDropsTheRunningPathWithoutItsCallback) {
  Follow({{0, 0, 0}, {1, 0, 0}}, 30, false);
  Follow({{0, 0, 0}, {-2, 0, 0}}, 30, false);
  // At 30 units/s a frame covers 0.5 units, so the first path would have ended by now. The second
  // is 2 units long and needs four frames, so any report at this point would belong to the dropped
  // path.
  Frames(2);
  EXPECT_EQ(ends, 0);
  Frames(2);
  EXPECT_EQ(ends, 1);
  ExpectNear(Here(), {-2, 0, 0});
}

TEST_F(SplinePathTest, DegeneratePathsEndWithoutMovingOrBreaking) {
  struct Case {
    std::vector<Vector3> points;
    bool moveToStart;
    Vector3 end;
  };
  // No points leaves the object where it is, a single point places it there, and equal points give
  // a curve of length zero. Each of them must still report its end once.
  for (const Case& c : {Case{{}, true, {5, 5, 5}}, Case{{}, false, {5, 5, 5}}, Case{{{1, 1, 1}}, false, {1, 1, 1}},
                        Case{{{2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}}, false, {2, 0, 0}},
                        Case{{{5, 5, 5}, {5, 5, 5}}, true, {5, 5, 5}}}) {
    // The fixture is shared by all cases, so the count starts again for each.
    ends = 0;
    flyer.transform().SetPosition({5, 5, 5});
    Follow(c.points, 3, c.moveToStart);
    Frames(2);
    EXPECT_EQ(ends, 1) << c.points.size();
    ExpectNear(Here(), c.end);
  }
}

TEST_F(SplinePathTest, StillSpeedsHoldTheFollowerInPlace) {
  // Zero, negative, not a number and infinite all count as standing still. The path stays
  // unfinished, so ends remains 0 through every round.
  for (float speed : {0.0f, -3.0f, NAN, INFINITY}) {
    Follow({{0, 0, 0}, {1, 0, 0}}, speed, false);
    Frames(3);
    EXPECT_EQ(ends, 0) << speed;
    EXPECT_FLOAT_EQ(follower->Travelled(), 0) << speed;
  }
}

TEST_F(SplinePathTest, WaypointPositionsAreCopiedWhenThePathIsBuilt) {
  std::vector<Ref<Transform>> waypoints;
  for (float x : {1.0f, 2.0f, 3.0f}) {
    GameObject& waypoint = Make("Waypoint");
    waypoint.transform().SetPosition({x, 0, 0});
    waypoints.emplace_back(waypoint.transform());
  }
  path->Rebuild(waypoints);
  follower->SetSpeedSetting(60);
  follower->SetMoveToPathStart(false);
  follower->StartFollowing();
  // The waypoint moves and the container is rebuilt while the follower is under way. The follower
  // must finish at the old x = 3, and only the container shows 50.
  waypoints.back()->SetPosition({50, 0, 0});
  path->Rebuild(waypoints);
  // The path from 1 to 3 takes two frames at 1 unit per frame; the third is spare.
  Frames(3);
  EXPECT_EQ(ends, 1);
  ExpectNear(Here(), {3, 0, 0});
  EXPECT_EQ(path->Points().back(), (Vector3{50, 0, 0}));
}

TEST_F(SplinePathTest, CopyKeepsSettingsAndFollowsItsOwnContainer) {
  follower->SetSpeedSetting(7);
  follower->SetMoveToPathStart(false);
  follower->SetStartIndex(1);
  GameObject& copy = engine.Instantiate(flyer);
  auto& copied = *copy.GetComponent<SplinePathFollower>();
  EXPECT_FLOAT_EQ(copied.SpeedSetting(), 7);
  EXPECT_FALSE(copied.MoveToPathStart());
  EXPECT_EQ(copied.StartIndex(), 1);
  // Only the copy's container gets points. Start index 1 puts the copied follower on {9, 0, 0},
  // which it could not reach through the original's container, left without points here.
  copy.GetComponent<PathContainer>()->SetPoints(std::vector<Vector3>{{0, 0, 0}, {9, 0, 0}});
  copied.StartFollowing();
  ExpectNear(copy.transform().Position(), {9, 0, 0});
}

}  // namespace
}  // namespace nibblewick::engine::testing

namespace nibblewick::engine::testing {
namespace {

// A walk's lookups answer exactly what a fresh search does, however the distances go: on,
// still, back, past either end, not a number, and across a rebuild onto a shorter curve.
TEST(SplineCurveWalkTest, AWalkFindsTheSamePointsAsAFreshSearch) {
  const std::vector<Vector3> longPath = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, 4, 2}, {6, 0, 0}};
  const std::vector<Vector3> shortPath = {{0, 0, 0}, {0.5f, 0.1f, 0}};
  SplineCurve curve;
  curve.Build(longPath);
  const float length = curve.Length();
  std::vector<float> distances;
  for (float d = 0; d < length + 0.2f; d += 0.037f) distances.push_back(d);  // many small steps
  // In turn: a jump ahead, the same place again, far back, a small step on, before the start, the
  // middle, the exact end, past it, and not a number. The last value checks that the walk still
  // works after that.
  for (float d : {length * 0.9f, length * 0.9f, length * 0.2f, length * 0.21f, -1.0f, length * 0.5f, length, 2 * length,
                  std::nanf(""), length * 0.75f}) {
    distances.push_back(d);
  }
  SplineCurve::Walk walk;
  for (float d : distances) {
    const Vector3 expected = curve.PointAtDistance(d);
    const Vector3 walked = curve.PointAtDistance(d, walk);
    // Compared without a tolerance, since both look-ups must agree exactly. A coordinate that is
    // not a number would fail too, as it never equals itself, so even that distance must yield a
    // real point.
    EXPECT_TRUE(expected.x == walked.x && expected.y == walked.y && expected.z == walked.z) << d;
  }
  curve.Build(shortPath);  // the walk still points far into the old, longer table
  // The short curve is at least 0.51 long, the straight distance between its points, so these
  // distances all lie inside it and go back as well as on.
  for (float d : {0.3f, 0.1f, 0.45f}) {
    const Vector3 expected = curve.PointAtDistance(d);
    const Vector3 walked = curve.PointAtDistance(d, walk);
    EXPECT_TRUE(expected.x == walked.x && expected.y == walked.y && expected.z == walked.z) << d;
  }
}

}  // namespace
}  // namespace nibblewick::engine::testing
