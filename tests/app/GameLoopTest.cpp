// GameLoopTest.cpp: the frame a host drives, on a scripted front end behind the engine's
// interface: each frame polls, steps, draws at the screen's size and presents, in that order; a
// close request ends the loop before the step; back presses reach the quit question; the
// front end's safe area reaches the screen; the screenshot frame is read back, written and ends
// the loop, and its failures give exit code 2.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "../platform/TempDir.h"
#include "../ui/GameUiFixture.h"
#include "app/GameLoop.h"
#include "engine/frontend/FrontEnd.h"
#include "engine/frontend/Renderer.h"
#include "ui/MyPopUP.h"

namespace nibblewick::testing {
namespace {

// Draws nothing; keeps what it was asked, and reads back a 2 x 1 picture.
class RecordingRenderer : public engine::Renderer {
 public:
  explicit RecordingRenderer(std::vector<std::string>& calls) : calls_(calls) {}
  void Draw(const engine::Engine& engine, engine::DrawableSize size) override {
    calls_.push_back("draw");
    sizes.push_back(size);
    drawnAtFrame.push_back(engine.Time().frameCount);
  }
  engine::FrameImage ReadFrame(engine::DrawableSize) const override {
    calls_.push_back("read");
    return {2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
  }
  std::vector<engine::DrawableSize> sizes;
  std::vector<std::int64_t> drawnAtFrame;

 private:
  std::vector<std::string>& calls_;
};

// A front end whose input for each frame comes from a script.
class ScriptedFrontEnd : public engine::FrontEnd {
 public:
  engine::DrawableSize Drawable() const override { return {540, 960}; }
  engine::SafeInsets SafeArea() const override { return safeArea; }
  void PollInput(engine::Engine&, engine::FrameInput& input) override {
    calls.push_back("poll");
    if (script) script(polls, input);
    ++polls;
  }
  engine::Renderer& GetRenderer() override { return renderer; }
  void Present() override { calls.push_back("present"); }
  std::unique_ptr<engine::AudioDevice> OpenAudio(const engine::GameTime& clock) override {
    return std::make_unique<engine::NullAudioDevice>(clock);
  }
  std::unique_ptr<engine::Haptics> OpenHaptics() override { return std::make_unique<engine::NullHaptics>(); }

  std::vector<std::string> calls;
  RecordingRenderer renderer{calls};
  std::function<void(int poll, engine::FrameInput&)> script;
  engine::SafeInsets safeArea;
  int polls = 0;
};

class GameLoopTest : public GameUiTest {
 protected:
  int QuestionsOpen() const { return static_cast<int>(engine.FindObjectsOfType<MyPopupUtility::MyPopUP>().size()); }

  app::Options options;
  ScriptedFrontEnd front;
};

TEST_F(GameLoopTest, EachFramePollsStepsDrawsAtTheScreenSizeThenPresents) {
  engine.SetScreenSize(720, 1280);
  front.safeArea = {44, 34};
  app::GameLoop loop(options, engine, front);
  const std::int64_t before = engine.Time().frameCount;
  ASSERT_TRUE(loop.Frame());
  ASSERT_TRUE(loop.Frame());
  EXPECT_EQ(front.calls, (std::vector<std::string>{"poll", "draw", "present", "poll", "draw", "present"}));
  EXPECT_EQ(front.renderer.drawnAtFrame, (std::vector<std::int64_t>{before + 1, before + 2})) << "drawn after the step";
  EXPECT_EQ(front.renderer.sizes.back(), (engine::DrawableSize{720, 1280}));
  EXPECT_EQ(engine.GetScreen().safeInsets.top, 44);
  EXPECT_EQ(engine.GetScreen().safeInsets.bottom, 34);
  EXPECT_EQ(loop.Finish(), 0);
}

TEST_F(GameLoopTest, ACloseRequestEndsTheLoopBeforeTheStepAndForGood) {
  front.script = [](int poll, engine::FrameInput& input) { input.closeRequested = poll == 1; };
  app::GameLoop loop(options, engine, front);
  ASSERT_TRUE(loop.Frame());
  const std::int64_t frames = engine.Time().frameCount;
  EXPECT_FALSE(loop.Frame());
  EXPECT_EQ(engine.Time().frameCount, frames) << "no step after the window closed";
  EXPECT_FALSE(loop.Frame());
  EXPECT_EQ(front.polls, 2) << "nothing runs once stopped";
  EXPECT_EQ(loop.Finish(), 0);
}

TEST_F(GameLoopTest, BackPressesAskTheQuitQuestionAndWithdrawIt) {
  Bind();
  std::vector<int> backs = {1, 0, 0, 1, 0, 2};  // per poll
  front.script = [&](int poll, engine::FrameInput& input) {
    input.backRequests = poll < static_cast<int>(backs.size()) ? backs[static_cast<std::size_t>(poll)] : 0;
  };
  app::GameLoop loop(options, engine, front);
  std::vector<int> open;
  for (std::size_t frame = 0; frame < backs.size(); ++frame) {
    ASSERT_TRUE(loop.Frame());
    Seconds(0.6);  // the popup's scale-in or its close is over
    open.push_back(QuestionsOpen());
  }
  // Asked, withdrawn, then asked and withdrawn in one frame.
  EXPECT_EQ(open, (std::vector<int>{1, 1, 1, 0, 0, 0}));
}

TEST_F(GameLoopTest, TheScreenshotFrameIsWrittenAndEndsTheGame) {
  TempDir dir;
  options.screenshotPath = (dir.Path() / "shot.png").string();
  options.screenshotFrame = 3;
  app::GameLoop loop(options, engine, front);
  EXPECT_TRUE(loop.Frame());
  EXPECT_TRUE(loop.Frame());
  EXPECT_FALSE(loop.Frame());
  EXPECT_FALSE(loop.Frame());
  EXPECT_EQ(loop.Finish(), 0);
  EXPECT_EQ(std::vector<std::string>(front.calls.end() - 3, front.calls.end()),
            (std::vector<std::string>{"poll", "draw", "read"}))
      << "read back before presenting, and the loop ends there";
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(options.screenshotPath.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 1);
  EXPECT_EQ(pixels[0], 255);
  EXPECT_EQ(pixels[6], 255);
  stbi_image_free(pixels);
}

TEST_F(GameLoopTest, AScreenshotThatCannotBeWrittenOrIsNeverReachedExitsWith2) {
  TempDir dir;
  struct Case {
    std::string path;
    std::int64_t frame;
    bool closeAtFirstFrame;
  };
  for (const Case& c : {Case{(dir.Path() / "missing" / "shot.png").string(), 1, false},
                        Case{(dir.Path() / "late.png").string(), 5, true}}) {
    app::Options asked;
    asked.screenshotPath = c.path;
    asked.screenshotFrame = c.frame;
    front.script = [&](int, engine::FrameInput& input) { input.closeRequested = c.closeAtFirstFrame; };
    app::GameLoop loop(asked, engine, front);
    EXPECT_FALSE(loop.Frame()) << c.path;
    EXPECT_EQ(loop.Finish(), 2) << c.path;
  }
}

}  // namespace
}  // namespace nibblewick::testing
