// Particle clean-up, the particle pull and the endless motions, at the cases their callers
// rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/EngineFixture.h"
#include "effects/ContinueRotation.h"
#include "effects/DestroyParticleOnAnimationComplete.h"
#include "effects/MoveAnimation.h"
#include "effects/PSAnim.h"
#include "effects/ParticleAutoDestroy.h"
#include "effects/PumpingEffect.h"
#include "effects/RepeatMove.h"
#include "effects/WaveFunction.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {
namespace {

using engine::Vector3;

// Tests here wait either by frame count, through Frames, or by game time, through RunFor,
// whichever the effect under test is defined in.
class MotionHelpersTest : public engine::testing::EngineTest {
 protected:
  // Runs frames until the game clock has passed seconds.
  void RunFor(double seconds) {
    // The end is counted from the current game time, so successive calls add up. The small
    // tolerance below keeps a sum of frame times that lands a rounding short of the end from
    // costing one more frame: 0.05 s is three frames of 1/60 s.
    const double end = engine.Time().time + seconds;
    while (engine.Time().time < end - 1e-9) Frames(1);
  }
};

TEST_F(MotionHelpersTest, RepeatMoveSweepsEightWidthsAt510UnitsPerSecond) {
  engine::GameObject& canvas = Make("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& strip = canvas.CreateChild("Strip", std::make_shared<engine::RectTransform>());
  auto& rect = static_cast<engine::RectTransform&>(strip.transform());
  rect.SetSizeDelta({100, 20});
  rect.SetAnchoredPosition({0, 7});
  auto& move = strip.AddComponent<RepeatMove>();
  Frames(1);
  // The test never sets width; the component has it from the rect's size by the end of the first
  // frame.
  EXPECT_FLOAT_EQ(move.width, 100);
  // x = -400 + 800 t, t = (time x 510 / 800) mod 1: one sweep takes 800 / 510 s.
  const auto expectedX = [&] {
    // 255 / 400 is 510 / 800 reduced, 0.6375 sweeps per second. After 1 s x is -400 + 510 = 110;
    // after 2 s the count is 1.275, the whole sweep is dropped and x is -400 + 220 = -180.
    const double sweeps = engine.Time().time * 255.0 / 400.0;
    return static_cast<float>(-400.0 + 800.0 * (sweeps - std::floor(sweeps)));
  };
  // A sweep takes about 1.57 s, or 94 frames, so 100 frames also cover the jump from the right end
  // back to the left.
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    ASSERT_NEAR(rect.AnchoredPosition().x, expectedX(), 1e-2f) << i;
    ASSERT_FLOAT_EQ(rect.AnchoredPosition().y, 7);
  }
}

TEST_F(MotionHelpersTest, PumpingAtSpeedTwoGrowsAndSnapsBackTwicePerSecond) {
  auto& pump = Make("Heart").AddComponent<PumpingEffect>();
  pump.speed = 2;
  pump.scaleMin = {1, 1, 1};
  pump.scaleMax = {2, 2, 2};
  int snaps = 0;
  // Starts below scaleMin, so the first frame can't be counted as a snap. After that, a scale
  // smaller than the frame before means the pulse has dropped back.
  float previous = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    const float x = pump.transform().LocalScale().x;
    if (x < previous) ++snaps;
    previous = x;
  }
  // 60 frames are one second, so the count equals the speed.
  EXPECT_EQ(snaps, 2);
}

TEST_F(MotionHelpersTest, AFourPictureFlipBookRemovesItsObjectAfterAboutPointTwoSeconds) {
  engine::GameObject& splash = Make("Splash");
  auto& renderer = splash.AddComponent<engine::SpriteRenderer>();
  auto& book = splash.AddComponent<DestroyParticleOnAnimationComplete>();
  book.sprites = {{"a"}, {"b"}, {"c"}, {"d"}};
  book.destroyAuto = true;
  // No frame has run yet, so the check below also shows that the colour reaches the renderer
  // within the call.
  book.SetColor({1, 0, 0});
  EXPECT_EQ(renderer.GetColor(), (engine::Color{1, 0, 0}));
  // The object is removed during the test, so later checks go through this handle, which tests
  // false once the object is gone; the plain references would dangle.
  engine::Ref<engine::GameObject> ref(&splash);
  Frames(1);
  EXPECT_EQ(renderer.GetSprite().name, "a");
  // Brings the total to 12 frames, about 0.2 s: the last picture shows and the object still
  // exists. Three more frames take it past its end.
  RunFor(0.18);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->GetComponent<engine::SpriteRenderer>()->GetSprite().name, "d");
  RunFor(0.05);
  EXPECT_FALSE(ref);
}

TEST_F(MotionHelpersTest, WaveWithDefaultsStandsHalfAnOffsetHigherAfterAQuarterTurn) {
  engine::GameObject& fly = Make("Fly");
  fly.transform().SetLocalPosition({2, 3, 4});
  auto& wave = fly.AddComponent<WaveFunction>();
  (void)wave;
  // Start takes the position; the first update adds its frame to the wave time.
  const int frames = static_cast<int>(std::lround(engine::kPi / 2 * 60));
  // A quarter turn is 1.5708 s, or 94.2 frames, rounded to 94. That stops about 0.004 s early, but
  // a sine is so flat at its crest that y is still within 0.001 of 3.5.
  Frames(frames);
  const Vector3 p = fly.transform().LocalPosition();
  EXPECT_NEAR(p.x, 2, 1e-2f);
  EXPECT_NEAR(p.y, 3.5f, 1e-3f);
  EXPECT_FLOAT_EQ(p.z, 4);
}

TEST_F(MotionHelpersTest, SwayAndRotationStepEachFrame) {
  auto& sway = Make("Leaf").AddComponent<MoveAnimation>();
  sway.speed = 1;
  sway.offset = 0.5f;
  Frames(1);
  // With speed 1 the factor drops out of the formula: sin(1/60) x 0.5 is about 0.0083.
  const float firstStep = std::sin(static_cast<float>(engine.Time().time)) * 0.5f;
  EXPECT_NEAR(sway.transform().LocalPosition().x, firstStep, 1e-6f);

  auto& spin = Make("Fan").AddComponent<ContinueRotation>();
  spin.speed = {0, 90, 0};
  Frames(60);
  // 90 degrees per second over 60 frames is 1.5 degrees a frame, so the tolerance of 0.5 would
  // still catch a single missed or extra step.
  EXPECT_NEAR(spin.transform().LocalEulerAngles().y, 90, 0.5f);
}

TEST_F(MotionHelpersTest, AParticleEffectIsRemovedOnceItHasDiedOut) {
  engine::GameObject& puff = Make("Puff");
  engine::ParticleSystem::Settings settings;
  // A looping system would keep emitting and never die out. This one stops at 0.2 s and its last
  // particle can live until 0.5 s, so the object must be there at 0.4 s and gone by 0.8 s.
  settings.looping = false;
  settings.duration = 0.2f;
  settings.startLifetime = 0.3f;
  settings.rateOverTime = 50;
  puff.AddComponent<engine::ParticleSystem>(settings);
  puff.AddComponent<ParticleAutoDestroy>();
  engine::Ref<engine::GameObject> ref(&puff);
  RunFor(0.4);
  EXPECT_TRUE(ref);
  RunFor(0.4);
  EXPECT_FALSE(ref);

  // Without a particle system there is nothing to wait for, and the object is left alone.
  engine::GameObject& plain = Make("Plain");
  plain.AddComponent<ParticleAutoDestroy>();
  engine::Ref<engine::GameObject> plainRef(&plain);
  RunFor(0.5);
  EXPECT_TRUE(plainRef);
}

TEST_F(MotionHelpersTest, PulledParticlesReachTheTargetWithinTheLifetime) {
  engine::GameObject& target = Make("CashIcon");
  target.transform().SetPosition({1, 0, 0});
  engine::GameObject& coins = Make("Coins");
  engine::ParticleSystem::Settings settings;
  // No automatic play, no rate and no start speed: the only particles are the five emitted below,
  // and only the pull can move them.
  settings.playOnAwake = false;
  settings.startSpeed = 0;
  settings.startLifetime = 1;
  settings.rateOverTime = 0;
  auto& system = coins.AddComponent<engine::ParticleSystem>(settings);
  auto& pull = coins.AddComponent<PSAnim>();
  pull.target = engine::Ref<engine::Transform>(&target.transform());
  pull.speed = 2;
  pull.delay = 0.1f;
  Frames(1);
  // Play does not start the pull at once; IsStart stays false until the delay of 0.1 s has passed,
  // as the check at 0.05 s shows.
  pull.Play();
  system.Emit(5);
  RunFor(0.05);
  EXPECT_FALSE(pull.IsStart);
  RunFor(0.7);
  ASSERT_TRUE(pull.IsStart);
  // Larger than needed, so the returned count, not the buffer's size, shows that five particles
  // are alive. Only those first five entries are read.
  std::vector<engine::Particle> live(8);
  ASSERT_EQ(system.GetParticles(live), 5);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(Vector3::Distance(live[i].position, {1, 0, 0}), 0, 1e-4f);
  RunFor(0.4);  // the pull lasts the start lifetime from its delayed start
  // 1.15 s have passed since Play, beyond the pull's end at 0.1 + 1 = 1.1 s.
  EXPECT_FALSE(pull.IsStart);
}

}  // namespace
}  // namespace nibblewick
