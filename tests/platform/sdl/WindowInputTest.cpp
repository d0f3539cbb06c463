// WindowInputTest.cpp: presses sent as SDL events to a real window (SDL's offscreen driver, no X
// server needed) reach the game's UI: during the tutorial a press on the number button buys the
// upgrade, and the quit question's Yes and No do what they say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../../ui/GameUiFixture.h"
#include "../gl/GlDrivers.h"
#include "platform/sdl/SdlWindow.h"
#include "ui/MyPopUP.h"
#include "ui/QuitPrompt.h"

namespace nibblewick::testing {
namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 1170;  // a 9:19.5 phone

class WindowInputTest : public GameUiTest {
 protected:
  void SetUp() override {
    KeepGlDriversLoaded();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window = platform::SdlWindow::Open("input test", kWindowWidth, kWindowHeight, error);
    if (!window) GTEST_SKIP() << "no offscreen window: " << error;
    window->SyncScreenSize(engine);
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // A left click at the centre of the graphic, as SDL reports it, pumped into the engine.
  void Press(const engine::Graphic& graphic) {
    const engine::Vector2 pixel = engine.Pointers().ScreenCenterOf(graphic);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<Sint32>(pixel.x * WindowUnitsPerPixel());
      e.button.y = static_cast<Sint32>(pixel.y * WindowUnitsPerPixel());
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    engine::FrameInput input;
    window->PumpEvents(engine, input);
    ASSERT_FALSE(input.closeRequested);
    Frames(1);
  }
  // Window coordinates per drawable pixel (1 unless the display is high-density).
  float WindowUnitsPerPixel() const {
    return static_cast<float>(kWindowWidth) / static_cast<float>(window->Drawable().width);
  }
  void Answer(const std::string& caption) {
    Seconds(0.3);
    auto* popup = engine.FindObjectOfType<MyPopupUtility::MyPopUP>();
    ASSERT_NE(popup, nullptr);
    for (const auto& button : popup->myPopupButtons) {
      if (button->text->GetText() == caption) Press(*button->button->gameObject().GetComponent<engine::Image>());
    }
    Seconds(0.6);
  }

  std::unique_ptr<platform::SdlWindow> window;
};

TEST_F(WindowInputTest, APressOnTheNumberButtonDuringTheTutorialBuysTheUpgrade) {
  Bind({.numberValue = 1, .coins = 1000});
  Frames(20);
  ASSERT_TRUE(Screen().tutorialObject->ActiveInHierarchy());
  const int level = Data().numberData.level;
  Press(*Screen().numberBtn->gameObject().GetComponent<engine::Image>());
  EXPECT_EQ(Data().numberData.level, level + 1);
  EXPECT_LT(Coins().Value(), MyCurrency::IdleCurrency(1000.0));
}

TEST_F(WindowInputTest, TheQuitQuestionAnsweredThroughTheWindow) {
  int quits = 0;
  QuitPrompt prompt([&quits] { ++quits; });
  prompt.OnBackPressed(engine);
  Answer("No");
  EXPECT_EQ(quits, 0);
  prompt.OnBackPressed(engine);
  Answer("Yes");
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace nibblewick::testing
