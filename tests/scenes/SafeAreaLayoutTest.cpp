// SafeAreaLayoutTest.cpp: with safe-area insets the game scene's HUD and upgrade tray move inside
// them while their backgrounds reach the screen's edges, on a tall phone and a portrait one (where
// a canvas unit is not a pixel), and insets taller than the screen leave nothing overlapping.
#include <gtest/gtest.h>

#include <string>

#include "../ui/GameUiFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::testing {
namespace {

struct Insets {
  const char* name;
  int width, height;            // pixels
  float top, bottom;            // pixels
  float topUnits, bottomUnits;  // the canvas units the bars should move by
};

void PrintTo(const Insets& s, std::ostream* os) { *os << s.name; }

class SafeAreaLayoutTest : public GameUiTest, public ::testing::WithParamInterface<Insets> {
 protected:
  void SetUp() override {
    engine.SetScreenSize(GetParam().width, GetParam().height);
    engine.SetSafeInsets({GetParam().top, GetParam().bottom});
    Bind();
    Frames(2);
  }
  static engine::Rect RectOf(const engine::Transform& t) {
    return static_cast<const engine::RectTransform&>(t).CanvasRect();
  }
  engine::Rect TopBar() { return RectOf(*Screen().cashIcon->Parent()); }
  engine::Rect Tray() { return RectOf(*Screen().numberBtn->transform().Parent()); }
  static engine::Rect BackdropOf(engine::Transform& bar) { return RectOf(*bar.Find("Backdrop")); }
};

TEST_P(SafeAreaLayoutTest, TheBarsSitInsideTheInsets) {
  const engine::Rect canvas = ui.canvasRT->CanvasRect();
  EXPECT_NEAR(TopBar().y + TopBar().height, canvas.height - GetParam().topUnits, 1e-2) << "HUD under the top inset";
  EXPECT_NEAR(Tray().y, GetParam().bottomUnits, 1e-2) << "tray over the bottom inset";
  EXPECT_NEAR(TopBar().width, canvas.width, 1e-3) << "the HUD still spans the screen";
}

TEST_P(SafeAreaLayoutTest, TheBarsBackgroundsReachTheScreenEdgesUnderTheInsets) {
  const engine::Rect canvas = ui.canvasRT->CanvasRect();
  const engine::Rect top = BackdropOf(*Screen().cashIcon->Parent());
  EXPECT_NEAR(top.y + top.height, canvas.height, 1e-2);
  EXPECT_NEAR(top.y, TopBar().y, 1e-2) << "no lower than the HUD";
  const engine::Rect bottom = BackdropOf(*Screen().numberBtn->transform().Parent()->Parent());
  EXPECT_NEAR(bottom.y, 0, 1e-2);
  EXPECT_NEAR(bottom.y + bottom.height, Tray().y + Tray().height, 1e-2) << "no higher than the tray";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SafeAreaLayoutTest,
    ::testing::Values(Insets{"None", 1080, 2400, 0, 0, 0, 0}, Insets{"Tall9x20Notch", 1080, 2400, 120, 60, 120, 60},
                      // 540 pixels across a 1080-unit column: a pixel of inset is two canvas units.
                      Insets{"Tall9x19_5HalfScale", 540, 1170, 44, 34, 88, 68}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Insets that add up to more than the screen shrink in proportion: the bars end up touching, the
// tray not above the HUD's top.
TEST_F(GameUiTest, InsetsTallerThanTheScreenLeaveNoNegativeArea) {
  engine.SetScreenSize(1080, 1920);
  engine.SetSafeInsets({1500, 1500});
  Bind();
  Frames(2);
  const engine::Rect panel =
      static_cast<const engine::RectTransform&>(*Screen().cashIcon->Parent()->Parent()).CanvasRect();
  EXPECT_NEAR(panel.height, 0, 1e-2);
  EXPECT_NEAR(panel.y, 960, 1e-2);
}

}  // namespace
}  // namespace nibblewick::testing
