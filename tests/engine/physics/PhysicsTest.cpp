// PhysicsTest.cpp: bodies fall, settle without sinking or jitter, tip about their centre of
// mass, wake when their support goes, and replay exactly from the same start.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "../WorldFixture.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::engine::testing {
namespace {

constexpr float kRestTolerance = 0.005f;  // world units a resting piece may sit in or above its support

class PhysicsTest : public WorldTest {};

// One piece to drop. A start rotation other than zero also makes the test demand that the piece
// turned while landing.
struct DropCase {
  const char* name;
  bool sphere;
  Vector3 size;  // box edges, or the sphere's radius in x
  Vector3 start;
  Vector3 euler;
};

class DropTest : public WorldTest, public ::testing::WithParamInterface<DropCase> {};

// Runs in two stages: up to five seconds for the piece to fall asleep, then two more in which it
// must not move. The lowest point is followed throughout the fall, because a piece that sank in
// and was pushed out again would look right at the end.
TEST_P(DropTest, ComesToRestOnTheFloorAndStaysPut) {
  const DropCase& c = GetParam();
  Floor();
  GameObject& piece = c.sphere ? SphereBody("Piece", c.start, c.size.x) : BoxBody("Piece", c.start, c.size, c.euler);
  const Quaternion startRotation = piece.transform().Rotation();
  float lowest = std::numeric_limits<float>::infinity();
  // Negative means not asleep yet. It ends the loop at the first sleeping frame and makes the
  // assertion below fail if all 300 frames pass without one.
  float asleepAfter = -1;
  for (int frame = 1; frame <= 5 * 60 && asleepAfter < 0; ++frame) {
    Frames(1);
    lowest = std::min(lowest, Bottom(piece));
    if (Body(piece).IsSleeping()) asleepAfter = static_cast<float>(frame) / 60.0f;
  }
  ASSERT_GT(asleepAfter, 0) << "still moving after 5 s";
  // The landing may dip deeper for a moment than a resting piece may: 0.03 here against
  // kRestTolerance below.
  EXPECT_GT(lowest, -0.03f) << "sank into the floor while landing";
  EXPECT_NEAR(Bottom(piece), 0.0f, kRestTolerance);

  const Vector3 rest = piece.transform().Position();
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    // Checked in each frame and not only at the end, so that jitter which returns to the same
    // height is noticed.
    EXPECT_NEAR(piece.transform().Position().y, rest.y, 1e-4f);
  }
  EXPECT_TRUE(Body(piece).IsSleeping());
  if (c.euler != Vector3::Zero()) {
    EXPECT_GT(Quaternion::Angle(startRotation, piece.transform().Rotation()), 5.0f) << "did not tumble";
  }
}

// LegStandingOnItsEnd starts with its centre at half its height, 0.42 / 2 = 0.21, so it touches
// the floor from the first frame and must stay upright. LegOnItsEnd leans by 12 degrees, past the
// roughly 7 at which a leg 0.05 wide and 0.4 high balances on its edge, so it has to fall over.
INSTANTIATE_TEST_SUITE_P(
    Pieces, DropTest,
    ::testing::Values(DropCase{"FlatSlat", false, {0.4f, 0.05f, 0.1f}, {0, 0.5f, 0}, {}},
                      DropCase{"TumblingBlock", false, {0.2f, 0.1f, 0.15f}, {0, 0.6f, 0}, {25, 30, 40}},
                      DropCase{"LegOnItsEnd", false, {0.05f, 0.4f, 0.05f}, {0, 0.4f, 0}, {0, 0, 12}},
                      DropCase{"LegStandingOnItsEnd", false, {0.05f, 0.42f, 0.05f}, {0, 0.21f, 0}, {}},
                      DropCase{"Knob", true, {0.08f, 0, 0}, {0, 0.3f, 0}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct FallCase {
  const char* name;
  bool kinematic;
  bool useGravity;
  bool falls;
};

class FallTest : public WorldTest, public ::testing::WithParamInterface<FallCase> {};

// Covers all four combinations of the two flags; only a body that is not kinematic and uses
// gravity may move. The piece starts with its bottom at 0.9, and one second is enough to fall that
// far and come to rest.
TEST_P(FallTest, GravityMovesOnlyDynamicBodiesThatUseIt) {
  const FallCase& c = GetParam();
  Floor();
  GameObject& piece = BoxBody("Piece", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  Body(piece).SetIsKinematic(c.kinematic);
  Body(piece).SetUseGravity(c.useGravity);
  Frames(60);
  if (c.falls) {
    EXPECT_NEAR(Bottom(piece), 0.0f, kRestTolerance);
  } else {
    EXPECT_EQ(piece.transform().Position(), (Vector3{0, 1, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, FallTest,
                         ::testing::Values(FallCase{"Dynamic", false, true, true},
                                           FallCase{"Kinematic", true, true, false},
                                           FallCase{"NoGravity", false, false, false},
                                           FallCase{"KinematicNoGravity", true, false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PhysicsTest, TurningKinematicOffLetsAHeldPieceDrop) {
  Floor();
  GameObject& piece = BoxBody("Piece", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  Body(piece).SetIsKinematic(true);
  // Two seconds held in the air must leave neither a change in height nor a stored-up speed or
  // sleep that would spoil the release below.
  Frames(120);
  ASSERT_EQ(piece.transform().Position().y, 1.0f);
  Body(piece).SetIsKinematic(false);
  Frames(10);
  // Ten frames are 1/6 s. Free fall at about 9.8 units/s² covers some 0.14 and reaches about 1.6
  // units/s, so both bounds leave room for the way the steps are summed.
  EXPECT_LT(piece.transform().Position().y, 0.9f);
  EXPECT_LT(Body(piece).Velocity().y, -1.0f);
}

// There is no floor here, so nothing but the stopped time can hold the piece up.
TEST_F(PhysicsTest, TimeScaleZeroHoldsEveryBody) {
  GameObject& piece = BoxBody("Piece", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  engine.SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(piece.transform().Position().y, 1.0f);
}

// A slat overhangs a table whose edge is at x = 0; it stays as long as its centre of mass is
// over the table.
struct TipCase {
  const char* name;
  // Offset in the slat's own space; empty keeps the centre the body works out from its collider.
  std::optional<Vector3> centerOfMass;
  bool tips;
};

class TipTest : public WorldTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipTest, CentreOfMassDecidesWhetherAnOverhangTipsOver) {
  const TipCase& c = GetParam();
  Floor();
  StaticBox("Table", {-1, 0.25f, 0}, {2, 0.5f, 2});
  // The slat reaches from x = -0.7 to 0.3, so 0.3 of it hangs over the edge in every case. Its
  // bottom starts at 0.501, just above the table top at 0.5, so it does not begin inside the
  // table.
  GameObject& slat = BoxBody("Slat", {-0.2f, 0.551f, 0}, {1, 0.1f, 0.2f});
  if (c.centerOfMass) Body(slat).SetCenterOfMass(*c.centerOfMass);
  Frames(4 * 60);
  if (c.tips) {
    EXPECT_LT(Bottom(slat), 0.3f) << "did not fall off the table";
    EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), slat.transform().Rotation()), 30.0f);
  } else {
    EXPECT_NEAR(Bottom(slat), 0.5f, kRestTolerance);
    EXPECT_NEAR(slat.transform().Position().x, -0.2f, 0.01f);
    EXPECT_TRUE(Body(slat).IsSleeping());
  }
}

// The slat's centre is at x = -0.2, so the centres of mass lie at -0.2, at -0.2 - 0.3 = -0.5, and
// at -0.2 + 0.45 = 0.25. Only the last is past the edge at 0, and only that slat tips.
INSTANTIATE_TEST_SUITE_P(Offsets, TipTest,
                         ::testing::Values(TipCase{"GeometricCentre", std::nullopt, false},
                                           TipCase{"WeightedInward", Vector3{-0.3f, 0, 0}, false},
                                           TipCase{"WeightedPastTheEdge", Vector3{0.45f, 0, 0}, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PhysicsTest, DefaultCentreOfMassIsTheCollidersVolumeCentre) {
  GameObject& piece = Make("Piece");
  piece.transform().SetPosition({1, 2, 3});
  piece.AddComponent<BoxCollider>().SetCenter({0.5f, 0, 0});
  Rigidbody& body = piece.AddComponent<Rigidbody>();
  // The piece stands at x = 1 and its collider is centred 0.5 further on, which gives 1.5 in the
  // world.
  EXPECT_NEAR(body.WorldCenterOfMass().x, 1.5f, 1e-5f);
  // A centre set by hand replaces the computed one and is given relative to the piece: 2 - 1 = 1
  // in world height. After the reset, the collider's 0.5 must be back.
  body.SetCenterOfMass({0, -1, 0});
  EXPECT_NEAR(body.WorldCenterOfMass().y, 1.0f, 1e-5f);
  body.ResetCenterOfMass();
  EXPECT_NEAR(body.CenterOfMass().x, 0.5f, 1e-5f);
}

TEST_F(PhysicsTest, APieceWakesAndDropsWhenItsSupportIsEaten) {
  Floor();
  GameObject& support = StaticBox("Support", {0, 0.25f, 0}, {0.3f, 0.5f, 0.3f});
  GameObject& piece = BoxBody("Piece", {0, 0.551f, 0}, {0.2f, 0.1f, 0.2f});
  // The piece has to be asleep first; otherwise the check after the removal would pass without any
  // waking.
  ASSERT_GT(SecondsUntilAsleep(Body(piece), 3), 0);
  engine.Destroy(support);
  // One frame is all the piece gets to notice that its support is gone. If it slept on, it would
  // hang in the air.
  Frames(1);
  EXPECT_FALSE(Body(piece).IsSleeping());
  EXPECT_GT(SecondsUntilAsleep(Body(piece), 4), 0);
  EXPECT_NEAR(Bottom(piece), 0.0f, kRestTolerance);
}

// The loose-piece flow: a static piece gets its body only when it is let go.
TEST_F(PhysicsTest, ABodyAddedToAStaticPieceMakesItDrop) {
  Floor();
  GameObject& piece = StaticBox("Slat", {0, 0.5f, 0}, {0.3f, 0.04f, 0.1f});
  // Without a body the piece must stay in the air for half a second. The body added afterwards has
  // to take up the collider that is already there.
  Frames(30);
  ASSERT_EQ(piece.transform().Position().y, 0.5f);
  Rigidbody& body = piece.AddComponent<Rigidbody>();
  EXPECT_GT(SecondsUntilAsleep(body, 4), 0);
  EXPECT_NEAR(Bottom(piece), 0.0f, kRestTolerance);
}

TEST_F(PhysicsTest, APieceDroppedOnAnotherSettlesOnTop) {
  Floor();
  GameObject& lower = BoxBody("Lower", {0, 0.05f, 0}, {0.4f, 0.1f, 0.4f});
  GameObject& upper = BoxBody("Upper", {0.05f, 0.4f, 0}, {0.2f, 0.1f, 0.2f}, {0, 20, 0});
  ASSERT_GT(SecondsUntilAsleep(Body(upper), 5), 0);
  // The upper piece rests at the height of the lower one, 0.1. It starts with a gap of 0.25 and
  // turned by 20 degrees, so it lands moving and its edges do not line up with those below.
  EXPECT_NEAR(Bottom(upper), 0.1f, kRestTolerance);
  EXPECT_NEAR(Bottom(lower), 0.0f, kRestTolerance);
}

TEST_F(PhysicsTest, ABouncyPieceBouncesBeforeItSettles) {
  Floor().GetComponent<Collider>()->SetBounciness(0.8f);
  GameObject& ball = SphereBody("Ball", {0, 0.6f, 0}, 0.05f);
  ball.GetComponent<Collider>()->SetBounciness(0.8f);
  bool landed = false;
  float highestAfterLanding = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    landed = landed || Bottom(ball) < 0.01f;
    // Heights count only after the first landing; otherwise the start height of 0.55 would satisfy
    // the check below without any bounce.
    if (landed) highestAfterLanding = std::max(highestAfterLanding, Bottom(ball));
  }
  EXPECT_GT(highestAfterLanding, 0.15f);
  EXPECT_GT(SecondsUntilAsleep(Body(ball), 8), 0);
  EXPECT_NEAR(Bottom(ball), 0.0f, kRestTolerance);
}

// Heaps come to rest but need not all sleep: without islands, a sleeper can be nudged awake.
TEST_F(PhysicsTest, AHeapOfPiecesSettlesAboveTheFloor) {
  Floor();
  std::vector<GameObject*> pieces;
  // Drawn from the engine's own generator, so the heap depends on the engine's seed and on what
  // was drawn before.
  Random& random = engine.GetRandom();
  for (int i = 0; i < 20; ++i) {
    // Values in braces are evaluated from left to right, so the draws keep a fixed order;
    // arguments of an ordinary call would not promise that. The heights go from 0.2 to 0.2 + 0.15
    // * 19 = 3.05, so the pieces land one after another.
    const Vector3 at{random.Range(-0.3f, 0.3f), 0.2f + 0.15f * static_cast<float>(i), random.Range(-0.3f, 0.3f)};
    const Vector3 euler{random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f)};
    pieces.push_back(&BoxBody("Piece", at, {0.25f, 0.06f, 0.12f}, euler));
  }
  float lowest = 0;
  for (int frame = 0; frame < 10 * 60; ++frame) {
    Frames(1);
    for (GameObject* piece : pieces) lowest = std::min(lowest, Bottom(*piece));
  }
  EXPECT_GT(lowest, -0.02f) << "a piece sank into the floor";
  for (GameObject* piece : pieces) {
    EXPECT_GT(Bottom(*piece), -kRestTolerance);
    // Asks for a speed below the one at which bodies may sleep and not for sleep itself, for the
    // reason given above the test.
    EXPECT_LT(Body(*piece).Velocity().Magnitude(), PhysicsWorld::kSleepSpeed);
  }
}

struct ImpactCase {
  const char* name;
  Vector3 velocity;  // world units per second
  Vector3 spin;      // radians per second
};

class ImpactTest : public WorldTest, public ::testing::WithParamInterface<ImpactCase> {};

// A floor as thin as a game's: a piece thrown at it fast enough to cross it in one sub-step, or
// spinning hard enough to swing a corner through it, still ends on top.
TEST_P(ImpactTest, AThinStaticFloorHoldsAtAnySpeed) {
  const ImpactCase& c = GetParam();
  // The floor's top is at 0 and its underside at -0.1.
  StaticBox("Floor", {0, -0.05f, 0}, {6, 0.1f, 6});
  GameObject& piece = BoxBody("Piece", {0, 0.6f, 0}, {0.34f, 0.05f, 0.03f}, {10, 20, 30});
  Body(piece).SetVelocity(c.velocity);
  Body(piece).SetAngularVelocity(c.spin);
  float lowest = std::numeric_limits<float>::infinity();
  for (int frame = 0; frame < 4 * 60; ++frame) {
    Frames(1);
    // Follows the centre and not the lowest corner, because a corner may dip in during a hard hit.
    // A centre below -0.05 would lie deeper than the middle of the floor.
    lowest = std::min(lowest, piece.transform().Position().y);
  }
  EXPECT_GT(lowest, -0.05f) << "went into or through the floor";
  EXPECT_GT(Bottom(piece), -kRestTolerance);
}

// At 60 units/s "Shot" covers a whole unit per frame, ten times the floor's thickness. "Spinning"
// and "Tumbling" add rotation, so that a corner moves faster than the centre.
INSTANTIATE_TEST_SUITE_P(Throws, ImpactTest,
                         ::testing::Values(ImpactCase{"Falling", {0, -5, 0}, {}}, ImpactCase{"Thrown", {0, -20, 0}, {}},
                                           ImpactCase{"Shot", {1, -60, -2}, {}},
                                           ImpactCase{"Spinning", {0, -17, 0}, {0, 0, 30}},
                                           ImpactCase{"Tumbling", {1.2f, -17, -6.6f}, {15, 20, 10}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A heavy piece landing on a light one that lies on the floor presses it against the floor, not
// through it.
TEST_F(PhysicsTest, APiecePressedByAnotherStaysOnAThinFloor) {
  StaticBox("Floor", {0, -0.05f, 0}, {6, 0.1f, 6});
  // The lower piece starts 0.001 above the floor: 0.016 less half its height of 0.03.
  GameObject& below = BoxBody("Below", {0, 0.016f, 0}, {0.34f, 0.03f, 0.05f});
  GameObject& above = BoxBody("Above", {0, 0.3f, 0}, {0.3f, 0.3f, 0.3f}, {5, 10, 15});
  // Twenty times the mass of the piece below, which keeps the default of 1.
  Body(above).SetMass(20);
  Body(above).SetVelocity({0, -17, 0});
  float lowest = std::numeric_limits<float>::infinity();
  for (int frame = 0; frame < 2 * 60; ++frame) {
    Frames(1);
    // The lowest corners count here, so neither piece may reach the middle of the floor even for a
    // single frame.
    lowest = std::min({lowest, Bottom(below), Bottom(above)});
  }
  EXPECT_GT(lowest, -0.05f) << "pushed into or through the floor";
}

// The pieces of a collapsing chair land in one another, two to four at a time, at every angle.
// Their overlaps are pushed apart without throwing them: a piece wedged between others once
// kept the push-out as speed, sub-step after sub-step, until it flew off at tens of metres per
// second. No piece goes faster than its fall from where it started, or far from there.
TEST_F(PhysicsTest, PiecesThatLandInOneAnotherArePushedApartNotFlung) {
  constexpr float kFallSpeed = 2.0f;  // world units per second; a drop of 0.1 gives 1.4
  constexpr float kFarthest = 0.5f;   // world units from the start, across the floor
  // A generator of its own with a fixed seed gives the same piles in every run, whatever else
  // draws from the engine's.
  Random random(77);
  float fastest = 0, farthest = 0;
  for (int pile = 0; pile < 60; ++pile) {
    GameObject& floor = Floor();
    std::vector<GameObject*> pieces;
    // Piles of 2, 3 and 4 pieces take turns, and the two slightly different sizes alternate within
    // each pile.
    for (int k = 0; k < 2 + pile % 3; ++k) {
      const Vector3 size = k % 2 ? Vector3{0.34f, 0.05f, 0.03f} : Vector3{0.34f, 0.04f, 0.04f};
      // Centres this close together, and this near the floor, make pieces up to 0.34 long start
      // inside one another and often inside the floor.
      const Vector3 at{random.Range(-0.05f, 0.05f), random.Range(0.0f, 0.06f), random.Range(-0.05f, 0.05f)};
      const Vector3 euler{random.Range(0.0f, 180.0f), random.Range(0.0f, 180.0f), random.Range(0.0f, 180.0f)};
      pieces.push_back(&BoxBody("Piece", at, size, euler));
    }
    for (int frame = 0; frame < 3 * 60; ++frame) {
      Frames(1);
      for (GameObject* piece : pieces) {
        const Vector3 p = piece->transform().Position();
        fastest = std::max(fastest, Body(*piece).Velocity().Magnitude());
        // Height is left out, so that only sideways travel counts as being flung.
        farthest = std::max(farthest, Vector3{p.x, 0, p.z}.Magnitude());
      }
    }
    // The pieces and the floor go before the next pile is built, and a frame runs to let the
    // removal take effect. Without this, later piles would land among the remains of earlier ones.
    for (GameObject* piece : pieces) engine.Destroy(*piece);
    engine.Destroy(floor);
    Frames(1);
  }
  EXPECT_LT(fastest, kFallSpeed);
  EXPECT_LT(farthest, kFarthest);
}

TEST_F(PhysicsTest, ABodyBelowTheWorldIsPutBackOnTheFloorAndLogged) {
  StaticBox("Floor", {0, -0.05f, 0}, {6, 0.1f, 6});
  GameObject& piece = BoxBody("Piece", {0.5f, -30, 0.25f}, {0.2f, 0.1f, 0.2f}, {0, 0, 90});
  Body(piece).SetVelocity({0, -40, 0});
  // Created before the frame, so that the warning logged during it is captured.
  ScopedLogCapture log;
  Frames(1);
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Warning, "Piece fell out of the world"));
  // Only the height is corrected: the piece keeps its place across the floor, 0.5 and 0.25, and
  // loses its speed. Otherwise the 40 units/s downwards would go on after the return.
  EXPECT_NEAR(piece.transform().Position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(piece.transform().Position().z, 0.25f, 1e-4f);
  EXPECT_GT(Bottom(piece), -kRestTolerance);
  EXPECT_LT(Bottom(piece), 0.05f);
  EXPECT_EQ(Body(piece).Velocity(), Vector3::Zero());
  Frames(2 * 60);
  EXPECT_NEAR(Bottom(piece), 0.0f, kRestTolerance);
}

TEST_F(PhysicsTest, AnImpulseWakesARestingPieceWhichSlidesToAStop) {
  Floor();
  GameObject& piece = BoxBody("Piece", {0, 0.051f, 0}, {0.2f, 0.1f, 0.2f});
  ASSERT_GT(SecondsUntilAsleep(Body(piece), 3), 0);
  Body(piece).AddForce({1, 0, 0}, ForceMode::Impulse);
  // The impulse itself has to wake the body; no frame has run since. At the default mass of 1 it
  // gives a speed of 1 unit/s.
  EXPECT_FALSE(Body(piece).IsSleeping());
  ASSERT_GT(SecondsUntilAsleep(Body(piece), 3), 0);
  const float slid = piece.transform().Position().x;
  EXPECT_GT(slid, 0.02f);
  EXPECT_LT(slid, 0.5f);  // friction stopped it: at 1 unit/s without friction it would go far further
  EXPECT_NEAR(Bottom(piece), 0.0f, kRestTolerance);
}

TEST_F(PhysicsTest, InstantiatedBodyTakesTheSettingsAndStartsAtRest) {
  GameObject& original = BoxBody("Piece", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  Body(original).SetMass(3);
  Body(original).SetIsKinematic(true);
  Body(original).SetCenterOfMass({0.1f, 0, 0});
  // Speed is a state and not a setting: mass, the kinematic flag and the centre of mass reach the
  // copy, but the velocity must not.
  Body(original).SetVelocity({1, 2, 3});
  Rigidbody& copy = Body(engine.Instantiate(original));
  EXPECT_EQ(copy.Mass(), 3.0f);
  EXPECT_TRUE(copy.IsKinematic());
  EXPECT_NEAR(copy.CenterOfMass().x, 0.1f, 1e-5f);
  EXPECT_EQ(copy.Velocity(), Vector3::Zero());
}

TEST_F(PhysicsTest, InvalidSettingsAreRefused) {
  GameObject& piece = BoxBody("Piece", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  Rigidbody& body = Body(piece);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Not a number is tried as well because it makes every comparison false, so a plain test for
  // "zero or less" would let it in.
  for (float mass : {0.0f, -1.0f, nan}) EXPECT_THROW(body.SetMass(mass), ArgumentError) << mass;
  EXPECT_THROW(body.SetDrag(-0.1f), ArgumentError);
  EXPECT_THROW(piece.GetComponent<BoxCollider>()->SetSize({1, -1, 1}), ArgumentError);
  EXPECT_THROW(piece.GetComponent<BoxCollider>()->SetBounciness(1.5f), ArgumentError);
  EXPECT_THROW(piece.GetComponent<BoxCollider>()->SetFriction(nan), ArgumentError);
  // Still the default after three refused values, so a refusal must leave the old setting in
  // place.
  EXPECT_EQ(body.Mass(), 1.0f);
}

// The same start replays to the same bits.
Vector3 FinalPosition(std::uint64_t seed) {
  Engine world(seed);
  FixedStepDriver driver(world);
  GameObject& floor = world.CreateObject("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
  GameObject& piece = world.CreateObject("Piece");
  piece.transform().SetPosition({0, 0.6f, 0});
  piece.transform().SetEulerAngles({25, 30, 40});
  piece.AddComponent<BoxCollider>().SetSize({0.2f, 0.1f, 0.15f});
  piece.AddComponent<Rigidbody>();
  driver.RunFrames(90);
  return piece.transform().Position();
}

// The seeds differ on purpose: the result must depend on the start alone and not on the engine's
// random numbers.
TEST(PhysicsReplayTest, SameStartGivesTheSameFrames) { EXPECT_EQ(FinalPosition(1), FinalPosition(2)); }

}  // namespace
}  // namespace nibblewick::engine::testing
