// Flip-book playback: rates, looping and rest, finish events, trigger messages, switching
// animations, enable and disable, copies, and the two sprite setters.
#include "effects/SpriteAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../engine/EngineFixture.h"
#include "effects/SpriteRendererSpriteAnimation.h"
#include "effects/UIImageSpriteAnimation.h"
#include "engine/diagnostics/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {
namespace {

using Animation = SpriteAnimator::Animation;
using engine::GameObject;

// Lasts exactly one picture at 24 pictures per second, so with this step the animations at the
// default rate advance one picture per engine frame.
constexpr float k24 = 1.0f / 24.0f;

// Hears trigger messages on an ancestor of the animator; runs an optional reaction.
class Listener : public engine::Component, public engine::MessageReceiver {
 public:
  std::vector<std::string> heard;
  // May be empty. It runs after the message is stored, so heard also contains a message whose
  // reaction stops playback.
  std::function<void(std::string_view)> react;
  void OnMessage(std::string_view message) override {
    heard.emplace_back(message);
    if (react) react(message);
  }
};

// Each picture is named after its animation and index, walk0 to walk4 for five frames, so a sprite
// name alone tells what is playing and where. Each trigger pairs a frame index with the message
// sent when playback reaches it.
Animation MakeAnimation(const std::string& name, int frameCount, int fps = 24,
                        std::vector<SpriteAnimator::AnimationTrigger> triggers = {}) {
  Animation a;
  a.name = name;
  a.fps = fps;
  for (int i = 0; i < frameCount; ++i) a.frames.push_back(engine::Sprite{name + std::to_string(i)});
  a.triggers = std::move(triggers);
  return a;
}

// The animator sits on a child of the object that holds the listener, so trigger messages have to
// travel upwards to be heard. The members below are initialised before the constructor body runs,
// in declaration order, which is why the body can already use sprite and animator.
class SpriteAnimatorTest : public engine::testing::EngineTest {
 protected:
  SpriteAnimatorTest() {
    sprite.AddComponent<SpriteRendererSpriteAnimation>();
    // Tests reach these by position, 0 for walk, 1 for run and 2 for long, so new animations
    // belong at the end.
    animator.animations.push_back(MakeAnimation("walk", 5, 24, {{2, "Step"}, {0, "Wrap"}}));
    animator.animations.push_back(MakeAnimation("run", 5));
    animator.animations.push_back(MakeAnimation("long", 1000));
    animator.animations.push_back(MakeAnimation("still", 3, 0));
    animator.animations.push_back(MakeAnimation("empty", 0));
    for (Animation& a : animator.animations) {
      // The name is copied into the listener because the loop variable is gone by the time the
      // event is raised.
      a.onAnimationFinish.Add([this, name = a.name] { finishes.push_back(name); });
    }
    Run(1);  // so the frame time the first playback step reads is a full frame
  }

  // Runs n frames of dt seconds each.
  void Run(int n, float dt = k24) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  std::string Shown() const { return renderer.GetSprite().name; }

  GameObject& holder = Make("holder");
  Listener& listener = holder.AddComponent<Listener>();
  GameObject& sprite = holder.CreateChild("sprite");
  engine::SpriteRenderer& renderer = sprite.AddComponent<engine::SpriteRenderer>();
  SpriteAnimator& animator = sprite.AddComponent<SpriteAnimator>();
  std::vector<std::string> finishes;
};

TEST_F(SpriteAnimatorTest, AtTheFrameRateItAdvancesOneFramePerRenderedFrameAndFinishesAtEachWrap) {
  animator.Play("walk");
  EXPECT_EQ(Shown(), "walk0");
  EXPECT_TRUE(animator.playing());
  EXPECT_TRUE(animator.loop());
  std::vector<std::string> shown, heard;
  std::vector<int> finishedAt;
  for (int frame = 1; frame <= 11; ++frame) {
    Run(1);
    shown.push_back(Shown());
    // Both logs are emptied after every frame, so an entry found here belongs to exactly this
    // frame.
    if (!finishes.empty()) finishedAt.push_back(frame);
    finishes.clear();
    for (const std::string& m : listener.heard) heard.push_back(m + "@" + std::to_string(frame));
    listener.heard.clear();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"walk1", "walk2", "walk3", "walk4", "walk0", "walk1", "walk2", "walk3",
                                             "walk4", "walk0", "walk1"}));
  EXPECT_EQ(finishedAt, (std::vector<int>{5, 10}));
  // A trigger on frame 0 fires at each wrap and never at the start.
  EXPECT_EQ(heard, (std::vector<std::string>{"Step@2", "Wrap@5", "Step@7", "Wrap@10"}));
  EXPECT_EQ(animator.currentFrame(), 1);
}

TEST_F(SpriteAnimatorTest, NonLoopingAnimationStartedOnItsLastFrameEndsAtOnce) {
  animator.Play("walk", false, 4);
  EXPECT_EQ(Shown(), "walk4");
  // With no picture left to show, the animation is dropped inside Play itself. playing() stays
  // true even so; the null current animation is what marks the rest state.
  EXPECT_EQ(animator.currentAnimation(), nullptr);
  EXPECT_TRUE(animator.playing());
  Run(5);
  EXPECT_EQ(Shown(), "walk4");
  EXPECT_TRUE(finishes.empty());
}

TEST_F(SpriteAnimatorTest, NonLoopingAnimationShowsEveryFrameThenRestsOnTheLastWithoutFinishing) {
  animator.Play("walk", false, 0);
  std::vector<std::string> shown;
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_NE(animator.currentAnimation(), nullptr);
    Run(1);
    shown.push_back(Shown());
  }
  // Play already shows walk0, so four steps reach the last picture, and the animation is dropped
  // in that same step. The finish event belongs to the wrap, which does not happen without
  // looping.
  EXPECT_EQ(shown, (std::vector<std::string>{"walk1", "walk2", "walk3", "walk4"}));
  EXPECT_EQ(animator.currentAnimation(), nullptr);
  Run(10);
  EXPECT_EQ(Shown(), "walk4");
  EXPECT_EQ(animator.currentFrame(), 4);
  EXPECT_TRUE(finishes.empty());
}

TEST_F(SpriteAnimatorTest, PlayOfTheCurrentAnimationKeepsItRunningAsItIs) {
  animator.Play("walk");
  Run(2);
  // Both new arguments are ignored because walk is already current: the frame stays at 2 and
  // looping stays on.
  animator.Play("walk", false, 0);
  EXPECT_EQ(animator.currentFrame(), 2);
  EXPECT_TRUE(animator.loop());
  Run(1);
  EXPECT_EQ(Shown(), "walk3");
}

TEST_F(SpriteAnimatorTest, LongFramesAdvanceSeveralFramesAndCarryTheRemainder) {
  // The first step jumps from frame 0 to frame 2, so frame 1 is passed but never displayed. With
  // 1000 pictures the animation cannot wrap during the test, so the trigger fires once and the
  // difference of frame indexes is the true advance.
  animator.animations[2].triggers = {{1, "Skipped"}};
  // Makes the frame time read by the first playback step a long one as well; the constructor left
  // it at 1/24 s.
  Run(1, 0.1f);
  animator.Play("long");
  std::vector<int> steps;
  int total = 0;
  for (int frame = 0; frame < 50; ++frame) {
    const int before = animator.currentFrame();
    Run(1, 0.1f);
    steps.push_back(animator.currentFrame() - before);
    total += steps.back();
  }
  // 0.1 s is 2.4 frames at 24 fps: 2, 2, 3, 2, ... with the remainder kept.
  EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 4), (std::vector<int>{2, 2, 3, 2}));
  for (int s : steps) EXPECT_TRUE(s == 2 || s == 3) << s;
  // 50 x 2.4 is exactly 120, but the float remainder may end just below a whole picture, so 119 is
  // accepted too.
  EXPECT_GE(total, 119);
  EXPECT_LE(total, 120);
  // Frame 1 was never shown, but playback passed through it.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"Skipped"}));
}

TEST_F(SpriteAnimatorTest, DestroyingTheObjectAtTheFirstFinishEndsIt) {
  engine::Ref<GameObject> particles(sprite);
  // Added after the fixture's own listener, which records the finish first. The object is
  // destroyed while its animator is still raising the event.
  animator.animations[0].onAnimationFinish.Add([this] { engine.Destroy(sprite); });
  animator.Play("walk");
  Run(4);
  EXPECT_TRUE(particles);
  Run(1);
  EXPECT_FALSE(particles);
  EXPECT_EQ(finishes, (std::vector<std::string>{"walk"}));
  // From here sprite and animator refer to destroyed objects, so the test only runs on to show
  // that nothing still steps them.
  Run(10);
}

TEST_F(SpriteAnimatorTest, UnknownNamesWarnInPlayAndAreIgnoredByForcePlay) {
  animator.Play("walk");
  engine::ScopedLogCapture capture;
  animator.Play("fly");
  EXPECT_TRUE(capture.Sink().Has(engine::LogLevel::Warning, "could not find animation: fly"));
  // Removes the warning from Play, so the empty log below speaks for ForcePlay alone.
  capture.Sink().Clear();
  animator.ForcePlay("fly");
  EXPECT_TRUE(capture.Sink().Lines().empty());
  EXPECT_TRUE(animator.IsPlaying("walk"));
  EXPECT_EQ(animator.GetAnimation("fly"), nullptr);
  // The result points into the animations vector itself, so adding or removing animations can
  // invalidate it.
  EXPECT_EQ(animator.GetAnimation("run"), &animator.animations[1]);
}

TEST_F(SpriteAnimatorTest, StartFrameOutsideTheFramesIsRefusedWithAnError) {
  // walk has frames 0 to 4, so 5 is just past the end and -1 just before the start; empty has no
  // valid frame, not even 0.
  const std::vector<std::pair<std::string, int>> cases = {{"walk", 5}, {"walk", -1}, {"empty", 0}};
  animator.Play("run");
  for (const auto& [name, frame] : cases) {
    SCOPED_TRACE(name + " " + std::to_string(frame));
    engine::ScopedLogCapture capture;
    animator.ForcePlay(name, true, frame);
    EXPECT_TRUE(capture.Sink().HasContaining(engine::LogLevel::Error, "has no frame"));
    // The request is refused before anything changes, so the earlier animation and its picture
    // both stay.
    EXPECT_TRUE(animator.IsPlaying("run"));
    EXPECT_EQ(Shown(), "run0");
  }
}

TEST_F(SpriteAnimatorTest, DisablingForgetsTheAnimationAndEnablingReplaysTheDefault) {
  animator.playAnimationOnStart = "walk";
  animator.defaultStartInLoop = false;
  // The animator has already started without a default, so the object must be switched off and on
  // for the new one to play.
  sprite.SetActive(false);
  sprite.SetActive(true);
  EXPECT_TRUE(animator.IsPlaying("walk"));
  EXPECT_FALSE(animator.loop());
  Run(2);
  sprite.SetActive(false);
  EXPECT_EQ(animator.currentAnimation(), nullptr);
  Run(3);
  // Disabling clears the animation but leaves the last picture on the renderer; enabling then
  // starts again from frame 0 instead of resuming.
  EXPECT_EQ(Shown(), "walk2");
  sprite.SetActive(true);
  EXPECT_EQ(Shown(), "walk0");
  Run(1);
  EXPECT_EQ(Shown(), "walk1");
}

TEST_F(SpriteAnimatorTest, AFinishListenerThatPlaysAnotherAnimationTakesOverCleanly) {
  // The switch happens in the middle of the step that wraps walk. The rest of that step must not
  // put walk0 over the run0 that the listener has just shown.
  animator.animations[0].onAnimationFinish.Add([this] { animator.ForcePlay("run"); });
  animator.Play("walk");
  Run(5);
  EXPECT_EQ(Shown(), "run0");
  EXPECT_TRUE(animator.IsPlaying("run"));
  Run(2);
  EXPECT_EQ(Shown(), "run2");
}

TEST_F(SpriteAnimatorTest, ATriggerHandlerThatDisablesTheAnimatorStopsPlaybackAtOnce) {
  listener.react = [this](std::string_view message) {
    if (message == "Step") animator.SetEnabled(false);
  };
  animator.Play("walk");
  Run(2);
  // The message for frame 2 goes out before its picture is set. Disabling in the handler cancels
  // the remainder of the step, so walk1 stays.
  EXPECT_EQ(Shown(), "walk1");
  EXPECT_EQ(animator.currentAnimation(), nullptr);
  Run(5);
  EXPECT_EQ(Shown(), "walk1");
}

TEST_F(SpriteAnimatorTest, SlipPlayContinuesAtTheSameFrameOnlyFromTheNamedAnimations) {
  animator.Play("walk");
  Run(3);
  // walk is in the list and stands at frame 3, so run takes over at 3 and the start frame 0 is not
  // used.
  animator.SlipPlay("run", 0, {"jump", "walk"});
  EXPECT_EQ(Shown(), "run3");
  Run(1);
  animator.SlipPlay("run", 0, {"walk"});  // already current: keeps running
  EXPECT_EQ(Shown(), "run4");
  animator.Play("long");
  // long is not in the list, so run starts at the given frame 1.
  animator.SlipPlay("run", 1, {"walk"});
  EXPECT_EQ(Shown(), "run1");
}

TEST_F(SpriteAnimatorTest, ZeroRateHoldsTheStartFrame) {
  // A rate of 0 gives no time per picture, so playback has to stand still without dividing by it.
  // The animation remains current and does not count as finished.
  animator.Play("still");
  Run(10);
  EXPECT_EQ(Shown(), "still0");
  EXPECT_TRUE(animator.IsPlaying("still"));
}

TEST_F(SpriteAnimatorTest, FacingFollowsTheSignOfTheLocalXScale) {
  sprite.transform().SetPosition({5, 0, 0});
  // A direction of 0 counts as facing right. The scale becomes 1 or -1 whatever the size of the
  // value: -2 gives -1 and 3 gives 1.
  const std::vector<std::pair<float, int>> dirs = {{-2, -1}, {0, 1}, {3, 1}};
  for (const auto& [dir, facing] : dirs) {
    animator.FlipTo(dir);
    EXPECT_EQ(animator.GetFacing(), facing) << dir;
    EXPECT_EQ(sprite.transform().LocalScale(), (engine::Vector3{static_cast<float>(facing), 1, 1}));
  }
  // Given a position, the side depends on its x relative to the object at x = 5: 4 lies to the
  // left, while 5 itself counts as right. The 9s in y and z have no influence.
  const std::vector<std::pair<float, int>> positions = {{4, -1}, {5, 1}, {6, 1}};
  for (const auto& [x, facing] : positions) {
    animator.FlipTo(engine::Vector3{x, 9, 9});
    EXPECT_EQ(animator.GetFacing(), facing) << x;
  }
}

TEST_F(SpriteAnimatorTest, ACopyPlaysOnItsOwnPictureHolder) {
  // Set explicitly so that the copy starts with a reference to the original's setter. Copying must
  // redirect it to the copy's own component, or both animators would draw on one renderer.
  animator.spriteComponant = sprite.GetComponent<SpriteRendererSpriteAnimation>();
  animator.playAnimationOnStart = "walk";  // set after this animator's own start: it stays idle
  GameObject& copy = engine.Instantiate(sprite, &holder);
  auto* copyAnimator = copy.GetComponent<SpriteAnimator>();
  ASSERT_NE(copyAnimator, nullptr);
  EXPECT_EQ(copyAnimator->spriteComponant.Get(), copy.GetComponent<SpriteRendererSpriteAnimation>());
  EXPECT_TRUE(copyAnimator->IsPlaying("walk"));
  EXPECT_EQ(copy.GetComponent<engine::SpriteRenderer>()->GetSprite().name, "walk0");
  EXPECT_FALSE(animator.playing());
  EXPECT_EQ(Shown(), "");
}

TEST_F(SpriteAnimatorTest, UiImageSetterShowsTheFramesOnTheImage) {
  GameObject& ui = engine.Scenes().ActiveScene().CreateObject("ui", std::make_shared<engine::RectTransform>());
  auto& image = ui.AddComponent<engine::Image>();
  auto& setter = ui.AddComponent<UIImageSpriteAnimation>();
  auto& uiAnimator = ui.AddComponent<SpriteAnimator>();
  uiAnimator.animations.push_back(MakeAnimation("glow", 3));
  uiAnimator.Play("glow");
  Run(1);
  EXPECT_EQ(image.GetSprite().name, "glow1");
  EXPECT_EQ(setter.sprite().name, "glow1");
  // No setter was assigned, so the animator found the one on its own object.
  EXPECT_EQ(uiAnimator.spriteComponant.Get(), &setter);
  // The fixture's own setter remains empty, which shows that the two animators share no picture.
  EXPECT_EQ(sprite.GetComponent<SpriteRendererSpriteAnimation>()->sprite().name, "");
}

}  // namespace
}  // namespace nibblewick
