// Tween end values, completion timing, delays, time scale and targets.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/flow/Tween.h"

namespace nibblewick::engine::testing {
namespace {

// Checks the easing functions on their own, then runs tweens inside a live engine. Tests start
// tweens through the fixture's reference to the engine's tween manager, advance time with Frames,
// and read what the tween callbacks stored or where the target ended up.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f);
  }
}

TEST(Easing, BackCurvesOvershootOnTheirSide) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
  EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.5f), 0.5f, 1e-5f);
}

class TweenTest : public EngineTest {
 protected:
  TweenManager& tweens = engine.Tweens();
};

TEST_F(TweenTest, EndsExactlyOnTheEndValueWhenItsDurationHasPassed) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    float value = -1;
    std::int64_t completedAt = -1;
    const std::int64_t start = engine.Time().frameCount;
    // The callbacks write to locals of this loop pass, so the tween has to finish before the pass
    // ends; the 30 frames below see to that.
    tweens.Value(2.0f, 7.5f, 0.5f, [&](float v) { value = v; }).SetEase(ease).OnComplete([&] {
      completedAt = engine.Time().frameCount;
    });
    // Half a second at 60 frames per second is 30 frames, so frame 29 must still be short of
    // completion.
    Frames(29);
    EXPECT_EQ(completedAt, -1);
    Frames(1);
    EXPECT_EQ(completedAt, start + 30);
    EXPECT_EQ(value, 7.5f);
  }
}

TEST_F(TweenTest, DelayAndTimeScale) {
  float scaled = 0, unscaled = 0;
  tweens.Value(0, 1, 1.0f, [&](float v) { scaled = v; }).SetDelay(0.5f);
  tweens.Value(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetIgnoreTimeScale(true);
  // At scale 0 the first tween stays stuck in its delay, while the second ignores the scale and
  // runs its whole second.
  engine.SetTimeScale(0.0f);
  Frames(60);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
  engine.SetTimeScale(1.0f);
  Frames(30);
  EXPECT_NEAR(scaled, 0.0f, 1e-4f);  // the delay has just run out
  Frames(30);
  EXPECT_NEAR(scaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, MoveStartsFromWherePositionIsAfterTheDelayAndDiesWithItsTarget) {
  GameObject& o = Make("o");
  bool completed = false;
  tweens.Move(o.transform(), {10, 0, 0}, 1.0f).SetDelay(0.5f).OnComplete([&] { completed = true; });
  Frames(10);
  o.transform().SetPosition({4, 0, 0});
  Frames(20);  // the delay is over at frame 30: the tween starts from x = 4
  Frames(30);
  // Halfway from 4 to 10 is 7; a start taken when the tween was created, at x = 0, would give 5.
  EXPECT_NEAR(o.transform().Position().x, 7.0f, 1e-3f);
  engine.Destroy(o);
  Frames(120);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
  GameObject& o = Make("o");
  int completions = 0;
  Tween scale = tweens.Scale(o.transform(), {3, 3, 3}, 1.0f).OnComplete([&] { ++completions; });
  Tween move = tweens.LocalMove(o.transform(), {5, 5, 5}, 1.0f).OnComplete([&] { ++completions; });
  Frames(10);
  scale.Kill(true);
  move.Kill();
  EXPECT_EQ(o.transform().LocalScale(), (Vector3{3, 3, 3}));
  // Only Kill(true) jumps to the end value and reports completion; the plain Kill adds nothing to
  // the count.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(scale.IsActive());
  scale.Kill(true);  // a dead handle does nothing
  tweens.LocalRotate(o.transform(), Quaternion::Euler(0, 90, 0), 0.2f);
  tweens.KillTweensOf(o.transform(), true);
  // No frame has run since the rotation began, so the completing kill itself must apply the end
  // value.
  EXPECT_NEAR(o.transform().LocalEulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace nibblewick::engine::testing
