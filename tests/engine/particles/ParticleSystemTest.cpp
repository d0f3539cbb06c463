// ParticleSystemTest.cpp: emission limits, lifetimes, stop and die-out, child systems, reading
// and writing live particles, and seeded replay.
#include <gtest/gtest.h>

#include <vector>

#include "../EngineFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace nibblewick::engine::testing {
namespace {

// Runs particle systems inside a test engine and checks their counts and play states after a known
// number of frames. Simulated time moves only through Frames, at 60 frames to the second, so rates
// and lifetimes translate directly into expected counts. Steady gives settings that do not start
// by themselves, System attaches them to an object, and each test then calls Play or Emit. The
// replay test at the end builds its own engines, because it needs to choose their seeds.
class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystem& System(GameObject& o, ParticleSystem::Settings settings) {
    return o.AddComponent<ParticleSystem>(std::move(settings));
  }
  static ParticleSystem::Settings Steady(float rate, float lifetime, int maxParticles = 1000) {
    ParticleSystem::Settings s;
    s.rateOverTime = rate;
    s.startLifetime = lifetime;
    s.maxParticles = maxParticles;
    s.playOnAwake = false;
    return s;
  }
};

TEST_F(ParticleSystemTest, EmissionStopsAtTheMaximumAndResumesAsParticlesDie) {
  // 600 a second is 10 per frame, so the limit of 25 is reached in about three frames.
  ParticleSystem& ps = System(Make("Dust"), Steady(600, 1, 25));
  ps.Play();
  for (int frame = 0; frame < 50; ++frame) {
    Frames(1);
    // Checked after each frame, so an overshoot that is corrected later still fails.
    ASSERT_LE(ps.ParticleCount(), 25);
  }
  // Frame 50 comes before the lifetime of 1 s is over, so nothing has died yet and the count must
  // sit at the limit.
  EXPECT_EQ(ps.ParticleCount(), 25);
  Frames(70);  // the first ones have died and been replaced
  EXPECT_EQ(ps.ParticleCount(), 25);
}

TEST_F(ParticleSystemTest, ABurstLivesForItsStartLifetimeThenTheOneShotEnds) {
  // With a rate of 0 the burst is the only source of particles.
  auto settings = Steady(0, 0.5f);
  settings.looping = false;
  // Emission ends after 15 frames while the particles live for 30, which leaves a stretch where
  // the system plays without emitting.
  settings.duration = 0.25f;
  settings.bursts = {{0, 12}};
  ParticleSystem& ps = System(Make("Puff"), settings);
  ps.Play();
  Frames(1);
  EXPECT_EQ(ps.ParticleCount(), 12);
  Frames(28);  // 29 frames: just under 0.5 s of age
  EXPECT_EQ(ps.ParticleCount(), 12);
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsEmitting());
  // Now 32 frames in, past the 30 of the lifetime; a one-shot ends by itself once its last
  // particle is gone.
  Frames(3);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, ALoopingSystemRepeatsItsBurstsEachCycle) {
  // The lifetime of 10 s outlasts the test, so the count is the sum of everything emitted.
  auto settings = Steady(0, 10);
  settings.duration = 0.5f;
  settings.bursts = {{0, 3}, {0.25f, 2}};
  ParticleSystem& ps = System(Make("Pulse"), settings);
  ps.Play();
  // A cycle is 30 frames with bursts at its start and 15 frames in. Frame 55 lies after the second
  // cycle's last burst and before the third cycle at 60.
  Frames(55);
  EXPECT_EQ(ps.ParticleCount(), 10);  // two cycles of 3 + 2
}

TEST_F(ParticleSystemTest, StopEndsEmissionWhileLiveParticlesDieOut) {
  ParticleSystem& ps = System(Make("Dust"), Steady(60, 1));
  ps.Play();
  Frames(30);
  const int live = ps.ParticleCount();
  // About 30 are expected from half a second at 60 a second; the guard makes sure there is
  // something to die out.
  ASSERT_GT(live, 20);
  ps.Stop();
  // Unlike a one-shot that runs out, a stopped system is no longer playing even while its
  // particles live.
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());
  int previous = live;
  // One frame more than the lifetime of 1 s, so even the youngest particle has expired.
  for (int frame = 0; frame < 61; ++frame) {
    Frames(1);
    ASSERT_LE(ps.ParticleCount(), previous);
    previous = ps.ParticleCount();
  }
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, StopAndClearRemovesTheParticlesAtOnce) {
  ParticleSystem& ps = System(Make("Dust"), Steady(60, 1));
  ps.Play();
  Frames(10);
  ps.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  // No frame runs in between, so the call itself must have removed them.
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

// One Play or Stop call on the parent and the states expected afterwards. The name becomes part of
// the test's name, so it has to be unique and free of spaces.
struct ChildCase {
  const char* name;
  bool play;  // else stop
  bool withChildren;
  bool parentPlaying;
  bool childPlaying;
};

class ChildSystemTest : public ParticleSystemTest, public ::testing::WithParamInterface<ChildCase> {};

// Play cases start with both stopped, Stop cases with both playing.
TEST_P(ChildSystemTest, WithChildrenReachesTheSystemsBelow) {
  const ChildCase& c = GetParam();
  GameObject& parent = Make("Eating");
  ParticleSystem& top = System(parent, Steady(30, 1));
  ParticleSystem& dust = System(parent.CreateChild("Dust"), Steady(30, 1));
  if (c.play) {
    // The child has run and been stopped on its own, so only the parent's call can make it play
    // again.
    dust.Play();
    dust.Stop(false);
    top.Play(c.withChildren);
  } else {
    // Starting both first means the flag given to Stop alone decides whether the child goes on.
    top.Play(true);
    top.Stop(c.withChildren);
  }
  EXPECT_EQ(top.IsPlaying(), c.parentPlaying);
  EXPECT_EQ(dust.IsPlaying(), c.childPlaying);
}

INSTANTIATE_TEST_SUITE_P(Calls, ChildSystemTest,
                         ::testing::Values(ChildCase{"PlayWithChildren", true, true, true, true},
                                           ChildCase{"PlayAlone", true, false, true, false},
                                           ChildCase{"StopWithChildren", false, true, false, false},
                                           ChildCase{"StopAlone", false, false, false, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ParticleSystemTest, IsAliveWithChildrenCountsParticlesBelow) {
  GameObject& parent = Make("Eating");
  ParticleSystem& top = System(parent, Steady(0, 1));
  ParticleSystem& dust = System(parent.CreateChild("Dust"), Steady(0, 1));
  // Emit works without Play, so the three particles exist only in the child while neither system
  // is playing.
  dust.Emit(3);
  EXPECT_TRUE(top.IsAlive(true));
  EXPECT_FALSE(top.IsAlive(false));
  top.Clear(true);
  EXPECT_EQ(dust.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LiveParticlesReadAndWrittenBackRoundTrip) {
  ParticleSystem& ps = System(Make("Dust"), Steady(0, 2, 8));
  ps.Emit(5);
  std::vector<Particle> buffer(static_cast<std::size_t>(ps.MaxParticles()));
  ASSERT_EQ(ps.GetParticles(buffer), 5);
  for (int i = 0; i < 5; ++i) buffer[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 0, 0};
  // Only the lifetime is zeroed; the particle is still counted when read back below and goes when
  // the next frame runs, leaving 4 of 5.
  buffer[2].remainingLifetime = 0;  // written back dead: gone at the next simulation
  ps.SetParticles(std::span<const Particle>(buffer.data(), 5));

  std::vector<Particle> again(5);
  ASSERT_EQ(ps.GetParticles(again), 5);
  EXPECT_EQ(again[4].position, (Vector3{4, 0, 0}));
  std::vector<Particle> small(2);
  // A buffer shorter than the particle count limits how many are copied.
  EXPECT_EQ(ps.GetParticles(small), 2);
  Frames(1);
  EXPECT_EQ(ps.ParticleCount(), 4);

  // The 12 particles beyond the maximum are dropped rather than refused with an error.
  ps.SetParticles(std::vector<Particle>(20, buffer[0]));  // more than the maximum of 8
  EXPECT_EQ(ps.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, ParticlesFlyFromTheEmitterAndFallWithTheGravityModifier) {
  GameObject& o = Make("Spray");
  o.transform().SetPosition({1, 2, 3});
  auto settings = Steady(0, 5);
  settings.startSpeed = 2;
  settings.coneAngle = 0;  // straight along forward (+z)
  settings.gravityModifier = 0.5f;
  settings.startSize = 0.1f;
  ParticleSystem& ps = System(o, settings);
  ps.Emit(1);
  // 60 frames are one second: z goes from 3 to 3 + 2 * 1 = 5 and the lifetime from 5 to 4.
  Frames(60);
  std::vector<Particle> p(1);
  ASSERT_EQ(ps.GetParticles(p), 1);
  // Read from the physics world, so the test holds for any downward gravity; after one second the
  // speed equals half of it.
  const float g = engine.Physics().Gravity().y * 0.5f;
  EXPECT_NEAR(p[0].velocity.y, g, 1e-3f);
  EXPECT_NEAR(p[0].position.z, 5.0f, 1e-3f);
  // Only the direction is checked, since the exact drop depends on how each step is integrated.
  EXPECT_LT(p[0].position.y, 2.0f);
  EXPECT_EQ(p[0].size, 0.1f);
  EXPECT_NEAR(p[0].remainingLifetime, 4.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsTheSystemAndDeactivationClearsIt) {
  GameObject& o = Make("Dust");
  auto settings = Steady(60, 1);
  settings.playOnAwake = true;
  ParticleSystem& ps = System(o, settings);
  o.SetActive(false);
  o.SetActive(true);  // OnEnable plays
  EXPECT_TRUE(ps.IsPlaying());
  // Lets particles build up, so the deactivation has something to clear.
  Frames(10);
  o.SetActive(false);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, ACopyTakesTheSettingsButNoParticles) {
  GameObject& o = Make("Dust");
  ParticleSystem& ps = System(o, Steady(60, 1, 40));
  // The original holds live particles at the moment of copying, and its limit of 40 differs from
  // Steady's default of 1000, so both outcomes can be told apart.
  ps.Emit(10);
  auto& copy = *engine.Instantiate(o).GetComponent<ParticleSystem>();
  EXPECT_EQ(copy.MaxParticles(), 40);
  EXPECT_EQ(copy.ParticleCount(), 0);
  EXPECT_FALSE(copy.IsPlaying());
}

TEST_F(ParticleSystemTest, InvalidSettingsAreRefused) {
  ParticleSystem& ps = System(Make("Dust"), Steady(10, 1));
  // Changes one field of otherwise valid settings, so a refusal can only come from that field.
  auto bad = [](auto change) {
    auto s = Steady(10, 1);
    change(s);
    return s;
  };
  const std::vector<ParticleSystem::Settings> cases = {
      bad([](auto& s) { s.startLifetime = 0; }), bad([](auto& s) { s.duration = -1; }),
      bad([](auto& s) { s.maxParticles = -1; }), bad([](auto& s) { s.rateOverTime = -5; }), bad([](auto& s) {
        s.bursts = {{0, -1}};
      })};
  for (const auto& s : cases) EXPECT_THROW(ps.SetSettings(s), ArgumentError);
  // The first case asked for a lifetime of 0; still reading 1 shows that refused settings leave
  // the old ones in place.
  EXPECT_EQ(ps.StartLifetime(), 1.0f);
}

// Runs a fresh engine with the given seed for 30 frames under default settings and returns where
// its live particles are. The buffer is sized only after the run, when the count is known.
std::vector<Vector3> Positions(std::uint64_t seed) {
  Engine world(seed);
  FixedStepDriver driver(world);
  auto& ps = world.CreateObject("Dust").AddComponent<ParticleSystem>();
  ps.Play();
  driver.RunFrames(30);
  std::vector<Particle> live(static_cast<std::size_t>(ps.ParticleCount()));
  ps.GetParticles(live);
  std::vector<Vector3> positions;
  for (const Particle& p : live) positions.push_back(p.position);
  return positions;
}

TEST(ParticleReplayTest, TheSameSeedEmitsTheSameParticles) {
  EXPECT_EQ(Positions(7), Positions(7));
  // Also guards the line above: if nothing were emitted or the seed were ignored, both lists would
  // be equal and this would fail.
  EXPECT_NE(Positions(7), Positions(8));
}

}  // namespace
}  // namespace nibblewick::engine::testing
