// Waypoint traveller: start with and without placement, live speed, a point read when the
// traveller sets out for it, resume onto appended points, restart, one end call.
#include <gtest/gtest.h>

#include <vector>

#include "../EngineFixture.h"
#include "engine/path/WaypointTraveler.h"
#include "engine/path/WaypointsGroup.h"

namespace nibblewick::engine::testing {
namespace {

// Walks a body along a list of points at a fixed frame step and checks where it stands and how
// often the path end is reported. The traveller sits on a child object, while the point list and
// the listener sit on its parent, and no test registers the listener: the end call has to reach it
// from the child. Tests fill the list, start the walk, advance frames, then read the body's
// position and the recorded ends.
class Walker : public Component, public WaypointTravelerListener {
 public:
  int ends = 0;
  std::vector<Vector3> endedAt;
  Transform* body = nullptr;
  void OnPathEnd() override {
    ++ends;
    endedAt.push_back(body->Position());
  }
};

class WaypointTravelerTest : public EngineTest {
 protected:
  WaypointTravelerTest() : bug(Make("Bug")), body(bug.CreateChild("Body")) {
    walker = &bug.AddComponent<Walker>();
    walker->body = &body.transform();
    group = &bug.AddComponent<WaypointsGroup>();
    traveler = &body.AddComponent<WaypointTraveler>();
    traveler->SetWaypoints(group);
    traveler->SetMoveSpeed(6);  // 0.1 units per frame
  }
  Vector3 Here() const { return body.transform().Position(); }
  // Only appends, so a test that wants a new path must clear the group first.
  void Walk(std::initializer_list<Vector3> points) {
    for (Vector3 p : points) group->Add(p);
  }

  // Must stay declared before body: members initialise in declaration order, and body is made as a
  // child of bug.
  GameObject& bug;
  GameObject& body;
  Walker* walker = nullptr;
  WaypointsGroup* group = nullptr;
  WaypointTraveler* traveler = nullptr;
};

TEST_F(WaypointTravelerTest, WalksFromWhereItStandsThroughEveryPointAndEndsOnce) {
  Walk({{1, 0, 0}, {1, 0, 1}});
  traveler->StartTraveling();
  Frames(10);
  EXPECT_NEAR(Here().x, 1, 1e-4f);
  EXPECT_NEAR(Here().z, 0, 1e-4f);
  EXPECT_EQ(walker->ends, 0);
  Frames(10);
  ASSERT_EQ(walker->ends, 1);
  EXPECT_NEAR(Vector3::Distance(walker->endedAt[0], {1, 0, 1}), 0, 1e-4f);
  Frames(30);
  EXPECT_EQ(walker->ends, 1);
  EXPECT_FALSE(traveler->IsMoving());
}

TEST_F(WaypointTravelerTest, PlacementAndStartIndexDecideWhereTheWalkBegins) {
  // Placement skips the first leg: 2 units take 20 frames, but 10 once placed on the first point.
  // Starting at index 1 without placement cuts the corner: 1.414 units need 14.14 frames, hence
  // 15.
  const struct {
    bool place;
    int startIndex;
    int framesToEnd;  // at 0.1 units per frame, from the origin
  } cases[] = {{false, 0, 20}, {true, 0, 10}, {true, 1, 0}, {false, 1, 15}, {true, 7, 0}};
  for (const auto& c : cases) {
    body.transform().SetPosition({0, 0, 0});
    group->Clear();
    Walk({{1, 0, 0}, {1, 0, 1}});
    walker->ends = 0;
    traveler->SetPlaceOnStart(c.place);
    traveler->SetStartIndex(c.startIndex);
    traveler->StartTraveling();
    // With 0 expected frames the end may come at once, so there is no earlier moment to check.
    if (c.framesToEnd > 0) {
      Frames(c.framesToEnd - 1);
      EXPECT_EQ(walker->ends, 0) << c.place << c.startIndex;
    }
    Frames(2);
    EXPECT_EQ(walker->ends, 1) << c.place << c.startIndex;
  }
}

TEST_F(WaypointTravelerTest, SpeedIsReadEveryFrame) {
  Walk({{10, 0, 0}});
  traveler->StartTraveling();
  Frames(5);
  EXPECT_NEAR(Here().x, 0.5f, 1e-4f);
  traveler->SetMoveSpeed(12);
  Frames(5);
  EXPECT_NEAR(Here().x, 1.5f, 1e-4f);
  // Speed 0 pauses the walk without ending it.
  traveler->SetMoveSpeed(0);
  Frames(5);
  EXPECT_NEAR(Here().x, 1.5f, 1e-4f);
}

TEST_F(WaypointTravelerTest, APointIsReadWhenTheTravellerSetsOutForIt) {
  Walk({{1, 0, 0}, {2, 0, 0}});
  traveler->StartTraveling();
  Frames(5);
  group->SetPosition(0, {-5, 0, 0});  // already set out for: no change
  group->SetPosition(1, {1, 0, 1});   // still ahead: the walk bends there
  Frames(5);
  EXPECT_NEAR(Here().x, 1, 1e-4f);
  Frames(10);
  ASSERT_EQ(walker->ends, 1);
  EXPECT_NEAR(Vector3::Distance(walker->endedAt[0], {1, 0, 1}), 0, 1e-4f);
}

TEST_F(WaypointTravelerTest, ResumeWalksOnToPointsAppendedSince) {
  Walk({{1, 0, 0}});
  traveler->StartTraveling();
  // The point is reached on frame 10; the two spare frames let the end call arrive before more
  // points are added.
  Frames(12);
  ASSERT_EQ(walker->ends, 1);
  group->Add({1, 0, 1});
  traveler->ResumeTraveling();
  Frames(11);
  ASSERT_EQ(walker->ends, 2);
  EXPECT_NEAR(Vector3::Distance(walker->endedAt[1], {1, 0, 1}), 0, 1e-4f);
  EXPECT_EQ(traveler->CurrentIndex(), 1);
}

TEST_F(WaypointTravelerTest, RestartWalksFromWhereItStandsToTheStartPoint) {
  traveler->SetPlaceOnStart(true);
  Walk({{1, 0, 0}, {2, 0, 0}});
  traveler->StartTraveling();
  Frames(3);
  group->Clear();
  Walk({{0, 0, 2}, {0, 0, 3}});
  traveler->RestartTraveling();
  Frames(1);
  // One step of 0.1 from (1.3, 0, 0) towards (0, 0, 2) gives z of about 0.08; placement would give
  // 2.
  EXPECT_GT(Here().z, 0);  // walking there, not placed
  EXPECT_LT(Here().z, 0.2f);
  Frames(60);
  ASSERT_EQ(walker->ends, 1);
  EXPECT_NEAR(Vector3::Distance(walker->endedAt[0], {0, 0, 3}), 0, 1e-4f);
}

TEST_F(WaypointTravelerTest, AnEmptyListEndsWhereTheTravellerStands) {
  body.transform().SetPosition({3, 0, 0});
  traveler->StartTraveling();
  Frames(1);
  ASSERT_EQ(walker->ends, 1);
  EXPECT_EQ(walker->endedAt[0], (Vector3{3, 0, 0}));
}

}  // namespace
}  // namespace nibblewick::engine::testing
