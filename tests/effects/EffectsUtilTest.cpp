// The click pop and the three shakes: shapes, exact restores, timing and early ends.
#include "effects/EffectsUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/flow/Routine.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The component the shakes run on, as the gameplay screen runs them on itself.
class Host : public engine::Component {};

// Host runs the shake routines and target is what they move. The members initialise in declaration
// order, and rect needs target to exist first. Its cast is valid because target is created with a
// RectTransform.
class EffectsUtilTest : public engine::testing::EngineTest {
 protected:
  Host& host = Make("host").AddComponent<Host>();
  GameObject& target = engine.Scenes().ActiveScene().CreateObject("target", std::make_shared<RectTransform>());
  RectTransform& rect = static_cast<RectTransform&>(target.transform());
  int completions = 0;
  std::function<void()> onDone = [this] { ++completions; };
};

TEST_F(EffectsUtilTest, ClickPopJumpsUpAndEasesBackToExactlyTheStartScale) {
  struct Case {
    const char* name;
    std::function<void(GameObject&, std::function<void()>)> pop;
    float expectedPeak;
  };
  // Starting from scale 2 rather than 1 shows that the factor multiplies the current scale: 2 x
  // 1.1 = 2.2 for the default and 2 x 1.5 = 3 for the explicit factor.
  const std::vector<Case> cases = {
      {"default factor", [](GameObject& g, auto done) { EffectsUtil::ButtonClickEffect(g, done, 0.2f); }, 2.2f},
      {"factor 1.5", [](GameObject& g, auto done) { EffectsUtil::ButtonClickEffect(g, 1.5f, done, 0.2f); }, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    completions = 0;
    target.transform().SetLocalScale({2, 2, 2});
    c.pop(target, onDone);
    // No frame has run yet, so the jump to the peak must happen inside the call itself.
    EXPECT_FLOAT_EQ(target.transform().LocalScale().x, c.expectedPeak);
    EXPECT_FLOAT_EQ(target.transform().LocalScale().z, c.expectedPeak);
    Frames(6);  // halfway through the 0.2 s: on its way back
    EXPECT_LT(target.transform().LocalScale().x, c.expectedPeak);
    EXPECT_EQ(completions, 0);
    // 13 frames in all are about 0.217 s, one frame past the 0.2 s, so rounding in the summed time
    // cannot leave the pop unfinished.
    Frames(7);
    EXPECT_EQ(target.transform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(EffectsUtilTest, ClickPopOnADestroyedTargetNeverCompletes) {
  EffectsUtil::ButtonClickEffect(target, onDone, 0.2f);
  engine.Destroy(target);
  // 20 frames are 0.33 s, well beyond the 0.2 s after which the callback would have run.
  Frames(20);
  EXPECT_EQ(completions, 0);
}

TEST_F(EffectsUtilTest, WobbleStartsAtPlus15StaysWithinAndRestoresTheSavedRotationExactly) {
  // The tilt about x and y makes the saved rotation easy to tell from the wobble, which turns
  // about z alone. It also gives the final restore something specific to match.
  const Quaternion saved = Quaternion::Euler(10, 20, 30);
  target.transform().SetLocalRotation(saved);
  host.StartRoutine(EffectsUtil::ShakeOjectEffect(target.transform(), 0, 0.4f, onDone));
  std::vector<float> angles;
  // The limit of 100 frames turns a shake that never completes into a failed check instead of an
  // endless loop.
  while (completions == 0 && angles.size() < 100) {
    Frames(1);
    const Vector3 e = target.transform().LocalEulerAngles();
    // The frame that completes the shake has already put the saved rotation back, so its angles
    // must not be judged as wobble.
    if (completions == 0) {
      EXPECT_NEAR(e.x, 0, 1e-3f);  // absolute angles about z, not added to the saved rotation
      EXPECT_NEAR(e.y, 0, 1e-3f);
      // Euler angles read back as 0 to 360, so a swing to the other side is mapped to a negative
      // angle: 345 becomes -15. The sign count below depends on this.
      angles.push_back(e.z > 180 ? e.z - 360 : e.z);
    }
  }
  ASSERT_EQ(completions, 1);
  EXPECT_EQ(target.transform().LocalRotation(), saved);
  ASSERT_FALSE(angles.empty());
  EXPECT_NEAR(angles.front(), 15, 1e-3f);
  int signChanges = 0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    EXPECT_LE(std::fabs(angles[i]), 15 + 1e-3f);
    if (i > 0 && (angles[i] < 0) != (angles[i - 1] < 0)) ++signChanges;
  }
  EXPECT_GE(signChanges, 5);
  EXPECT_LE(signChanges, 7);
  EXPECT_LE(angles.size(), 27u);  // 0.4 s at 60 frames per second, plus the float slack of the sum
}

TEST_F(EffectsUtilTest, PositionShakeWithHorizontalPowerNeverMovesVertically) {
  rect.SetAnchoredPosition({100, 50});
  host.StartRoutine(EffectsUtil::ShakeOjectEffectPosition2d(rect, {25, 0}, 0, 0.4f, onDone));
  // Both start beyond any reachable position, so the first sample replaces them. The restored x of
  // 100 may be sampled as well, but lies between the extremes and changes neither.
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 100 && completions == 0; ++frame) {
    Frames(1);
    const Vector2 p = rect.AnchoredPosition();
    EXPECT_EQ(p.y, 50);
    lowest = std::min(lowest, p.x);
    highest = std::max(highest, p.x);
  }
  ASSERT_EQ(completions, 1);
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, 50}));
  // The extremes are the anchored x plus and minus the full power: 100 - 25 and 100 + 25.
  EXPECT_FLOAT_EQ(lowest, 75);
  EXPECT_FLOAT_EQ(highest, 125);
}

TEST_F(EffectsUtilTest, DelayCountsRealTimeNotGameTime) {
  // At half speed a delay counted in game time would need 60 frames, so the check at frame 30
  // tells the two clocks apart.
  engine.SetTimeScale(0.5f);
  host.StartRoutine(EffectsUtil::ShakeOjectEffect(target.transform(), 0.5f, 0.4f, onDone));
  Frames(29);
  EXPECT_EQ(target.transform().LocalRotation(), Quaternion::Identity());
  Frames(1);  // 0.5 s of real time are 30 frames whatever the time scale
  EXPECT_NEAR(target.transform().LocalEulerAngles().z, 15, 1e-3f);
}

// The three shakes seen from outside: each moves the target away from its pose and puts it back.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  // Compares both members, so a single check covers the wobble, which changes rotation, and the
  // offset and jitter, which change position.
  friend bool operator==(const Pose&, const Pose&) = default;
};

// Gives the three shakes one signature so the tests can loop over them. The wobble and the offset
// take a delay, passed as 0, and so need one frame before their first step; the jitter takes none
// and steps as soon as it is started.
struct ShakeCase {
  const char* name;
  std::function<engine::Routine(RectTransform&, float time, std::function<void()> done)> make;
  int framesBeforeFirstStep;  // a delay, even of 0, lasts until the next frame
};

const std::vector<ShakeCase>& ShakeCases() {
  // Built once and shared by reference. The order matters: the fade test picks the jitter by index
  // 2.
  static const std::vector<ShakeCase> cases = {
      {"wobble",
       [](RectTransform& t, float time, auto done) {
         return EffectsUtil::ShakeOjectEffect(t, 0, time, std::move(done));
       },
       1},
      {"offset",
       [](RectTransform& t, float time, auto done) {
         return EffectsUtil::ShakeOjectEffectPosition2d(t, {25, 25}, 0, time, std::move(done));
       },
       1},
      {"jitter",
       [](RectTransform& t, float time, auto done) {
         return EffectsUtil::ShakeOject2dEffect(t, 3, time, std::move(done));
       },
       0},
  };
  return cases;
}

class ShakeTest : public EffectsUtilTest {
 protected:
  // Reads the world position although SetUp sets the local one. The target is created without a
  // parent, so the two agree.
  Pose Current() const { return {rect.Position(), rect.LocalRotation()}; }
  // Starts the shake and runs the frames up to its first step.
  void StartShake(const ShakeCase& c, float time) {
    // One test runs several shakes on the same fixture, so completions left from the previous case
    // must not count.
    completions = 0;
    handle = host.StartRoutine(c.make(rect, time, onDone));
    Frames(c.framesBeforeFirstStep);
  }

  const Pose saved{{4, 5, 6}, Quaternion::Euler(0, 0, 50)};
  engine::RoutineHandle handle;

  void SetUp() override {
    rect.SetLocalPosition(saved.position);
    rect.SetLocalRotation(saved.rotation);
  }
};

TEST_F(ShakeTest, ShakeShorterThanAFrameAppliesOneStepThenRestores) {
  for (const ShakeCase& c : ShakeCases()) {
    SCOPED_TRACE(c.name);
    // 0.001 s is far below one frame of 1/60 s, so the first time increment already takes the
    // shake to its end.
    StartShake(c, 0.001f);
    EXPECT_NE(Current(), saved);  // the one step
    const Pose step = Current();
    Frames(1);  // the time has reached 1: the shake waits this one more frame
    EXPECT_EQ(Current(), step);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(Current(), saved);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(ShakeTest, StoppedByItsHostTheTargetKeepsItsShakenPoseAndNoCallbackRuns) {
  for (const ShakeCase& c : ShakeCases()) {
    SCOPED_TRACE(c.name);
    StartShake(c, 0.4f);
    Frames(3);
    // Stopping does no clean-up, so code that stops a shake early has to put the target back
    // itself.
    host.StopRoutine(handle);
    const Pose shaken = Current();
    EXPECT_NE(shaken, saved);
    // 40 frames outlast the 24 that a 0.4 s shake needs, so a routine still running would show up
    // as a moved target or a completion.
    Frames(40);
    EXPECT_EQ(Current(), shaken);
    EXPECT_EQ(completions, 0);
    // The next case must start from the saved pose, because a shake restores whatever pose it
    // finds when it begins.
    rect.SetLocalPosition(saved.position);
    rect.SetLocalRotation(saved.rotation);
  }
}

TEST_F(ShakeTest, JitterFadesTowardsTheSavedPosition) {
  StartShake(ShakeCases()[2], 0.4f);
  std::vector<float> distances;
  while (completions == 0 && distances.size() < 100) {
    // Sampled before the frame runs, because the jitter has already taken step 0 on starting. That
    // makes distances[i] the result of step i.
    distances.push_back(Vector3::Distance(rect.Position(), saved.position));
    Frames(1);
  }
  ASSERT_EQ(completions, 1);
  EXPECT_EQ(Current(), saved);
  // Step i runs at normalised time i / 24 (0.4 s at 60 frames per second); the last frames hold.
  ASSERT_GE(distances.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) {
    // The power of 3 shrinks in proportion to the time left: step 12 has a fade of 0.5 and may
    // stray at most 1.5 units.
    const float fade = 1.0f - static_cast<float>(i) / 24.0f;
    EXPECT_LE(distances[i], 3 * fade + 1e-3f);
  }
}

TEST(EffectsUtilTargetTest, ShakeOfATargetDestroyedMidwayEndsQuietly) {
  engine::Engine engine;
  engine::FixedStepDriver driver{engine};
  Host& host = engine.CreateObject("host").AddComponent<Host>();
  for (const ShakeCase& c : ShakeCases()) {
    SCOPED_TRACE(c.name);
    // Each case destroys its target, so it needs a new one; the host and the engine are shared by
    // all cases.
    engine::GameObject& target =
        engine.Scenes().ActiveScene().CreateObject("target", std::make_shared<RectTransform>());
    int completions = 0;
    engine::RoutineHandle h =
        host.StartRoutine(c.make(static_cast<RectTransform&>(target.transform()), 0.4f, [&] { ++completions; }));
    driver.RunFrames(3);
    // The shake is in progress here, since 3 of about 24 frames have run. The routine must end by
    // itself, without touching the target again or calling back.
    engine.Destroy(target);
    driver.RunFrames(40);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(completions, 0);
  }
}

}  // namespace
}  // namespace nibblewick
