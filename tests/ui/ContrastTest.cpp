// ContrastTest.cpp: every caption on every button of the game scene's UI (popup templates,
// both looks of the upgrade buttons and both states of the switches included), and every other
// text drawn on a picture of the UI (cards, bubbles, the no-cash pop-up), reads against what is
// behind it with a contrast ratio of at least 4.5:1, the usual bar for body text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameUiFixture.h"
#include "effects/StateChangeEffectComponant.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace nibblewick::testing {
namespace {

// Relative luminance of an sRGB colour.
double Luminance(engine::Color c) {
  const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color Face(const engine::Image& image) {
  const engine::Color s = image.GetSprite().color, t = image.GetColor();
  return {s.r * t.r, s.g * t.g, s.b * t.b, s.a * t.a};
}

TEST(Contrast, TheRatioOfKnownPairs) {
  EXPECT_NEAR(Contrast(engine::Color::White(), engine::Color::Black()), 21, 1e-9);
  EXPECT_NEAR(Contrast({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}), 1, 1e-9);
}

// The picture a text is drawn on: the nearest one on its parents (a bubble on a button, say)
// under the text's centre; a text beside its parent's picture (a coin's amount) is on the scene.
const engine::Image* Background(const engine::Text& text) {
  const engine::Vector2 centre = text.Rect().CanvasRect().Center();
  for (const engine::GameObject* o = text.gameObject().Parent(); o != nullptr; o = o->Parent()) {
    const auto* image = o->GetComponent<engine::Image>();
    if (image != nullptr && image->Rect().CanvasRect().Contains(centre)) return image;
  }
  return nullptr;
}

class ButtonContrastTest : public GameUiTest {
 protected:
  // Every caption of every button (a text under it, on it), against the picture it is drawn on.
  void ExpectReadableButtons(const std::string& when) {
    for (engine::Button* button : ui.canvasRT->gameObject().GetComponentsInChildren<engine::Button>(true)) {
      const engine::Rect area = static_cast<engine::RectTransform&>(button->transform()).CanvasRect();
      for (const engine::Text* text : button->gameObject().GetComponentsInChildren<engine::Text>(true)) {
        if (!area.Contains(text->Rect().CanvasRect().Center())) continue;  // beside it: a hint's pointer
        const engine::Image* face = Background(*text);
        ASSERT_NE(face, nullptr) << button->gameObject().Name();
        EXPECT_GE(Contrast(text->GetColor(), Face(*face)), 4.5)
            << when << ": " << button->gameObject().Name() << " / " << text->gameObject().Name();
      }
    }
  }
};

TEST_F(ButtonContrastTest, EveryCaptionReadsOnItsButton) {
  Bind();
  Settings().Display();
  Frames(2);
  const auto showLook = [this](const char* look) {
    for (auto* looks : ui.canvasRT->gameObject().GetComponentsInChildren<StateChangeEffectComponant>(true)) {
      looks->stateChangeSystemUtility.DoEffect(look);
    }
  };
  showLook("enable");
  ExpectReadableButtons("affordable, switches on");
  showLook("disable");
  for (SettingView::Data* data : {&Settings().soundData, &Settings().musicData, &Settings().hapticData}) {
    Settings().UpdateState(*data);
  }
  Frames(1);
  ExpectReadableButtons("unaffordable, switches off");
}

TEST_F(ButtonContrastTest, EveryTextOnAPictureReads) {
  Bind();
  Frames(1);
  int checked = 0;
  for (const engine::Text* text : ui.canvasRT->gameObject().GetComponentsInChildren<engine::Text>(true)) {
    const engine::Image* back = Background(*text);
    if (back == nullptr || back->GetSprite().IsEmpty()) continue;
    ++checked;
    EXPECT_GE(Contrast(text->GetColor(), Face(*back)), 4.5)
        << text->gameObject().Name() << " on " << back->gameObject().Name();
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace nibblewick::testing
