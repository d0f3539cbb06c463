// ScreenShapeTest.cpp: the game scene's canvas on the screen shapes of real phones, a tablet and
// a landscape window: the bars sit at the screen's edges and span its width, texts are no
// smaller than on a phone, taps land on the buttons, the tutorial hint keeps off its button and
// the scene, and the flying coins still head for the cash icon without covering the total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/WideScreenPlacement.h"

namespace nibblewick::testing {
namespace {

struct Shape {
  const char* name;
  int width, height;   // pixels
  bool large = false;  // at least a phone's pixels across its short side: texts at least a phone's size
};

// Pixels per canvas unit on the reference phone (540 x 1200): its texts' size.
constexpr float kPhonePixelsPerUnit = 540.0f / 1080.0f;

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kTouch = 1e-3f;  // canvas units; boxes that only share an edge are apart
  return a.x + a.width > b.x + kTouch && b.x + b.width > a.x + kTouch && a.y + a.height > b.y + kTouch &&
         b.y + b.height > a.y + kTouch;
}

class ScreenShapeTest : public GameUiTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    engine.SetScreenSize(GetParam().width, GetParam().height);
    Bind();
    Frames(2);
  }
  static engine::Rect RectOf(const engine::Transform& t) {
    return static_cast<const engine::RectTransform&>(t).CanvasRect();
  }
  engine::Rect Canvas() const { return ui.canvasRT->CanvasRect(); }
  engine::Rect TopBar() { return RectOf(*Screen().cashIcon->Parent()); }
  engine::Rect Tray() { return RectOf(*Screen().numberBtn->transform().Parent()); }
};

TEST_P(ScreenShapeTest, TheCanvasCoversTheScreenWithTheBarsAtItsEdges) {
  const engine::Rect canvas = Canvas();
  EXPECT_NEAR(canvas.width / canvas.height, engine.GetScreen().Aspect(), 1e-4);
  EXPECT_GE(canvas.width, 1080 - 1e-3);
  EXPECT_GE(canvas.height, 1920 - 1e-3);
  EXPECT_NEAR(TopBar().y + TopBar().height, canvas.height, 1e-3) << "HUD at the top edge";
  EXPECT_NEAR(Tray().y, 0, 1e-3) << "tray at the bottom edge";
  EXPECT_NEAR(TopBar().width, canvas.width, 1e-3) << "the HUD spans the screen";
  EXPECT_NEAR(Tray().width, canvas.width, 1e-3) << "the tray spans the screen";
  EXPECT_NEAR(TopBar().Center().x, canvas.width / 2, 1e-3);
  EXPECT_GE(TopBar().y - (Tray().y + Tray().height), 1920 - 680 - 1e-3) << "room for the scene between them";
  // The HUD's ends sit at the screen's ends: the cash at the left, the settings at the right.
  EXPECT_LT(RectOf(*Screen().cashIcon).x, 200);
  EXPECT_GT(RectOf(Screen().settingBtn->transform()).x, canvas.width - 200);
  if (GetParam().large) {
    EXPECT_GE(static_cast<float>(GetParam().height) / canvas.height, kPhonePixelsPerUnit - 1e-4)
        << "texts at least the size they have on a phone";
  }
}

// In the tutorial the hint points at the hire button: it never covers the button, and it stays out
// of the middle of the scene: above the button on a phone held upright, beside it inside the tray on
// a tablet or a screen on its side.
TEST_P(ScreenShapeTest, TheTutorialHintKeepsOffItsButtonAndTheScene) {
  Data().numberData.value = 1;
  Screen().StartGame(info);
  Frames(2);
  ASSERT_TRUE(Screen().tutorialObject->ActiveInHierarchy());
  const engine::Rect hint = RectOf(Screen().tutorialObject->transform());
  const engine::Rect button = RectOf(Screen().numberBtn->transform());
  EXPECT_FALSE(Overlap(hint, button));
  const float trayTop = Tray().y + Tray().height;
  const float aspect = static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height);
  if (aspect >= WideScreenPlacement::kWideAspect) {
    EXPECT_LE(hint.y + hint.height, trayTop + 1e-3) << "beside the button, inside the tray";
    EXPECT_GT(hint.x, button.x + button.width) << "to the right of the button";
    EXPECT_LE(hint.x + hint.width, Canvas().width) << "on the screen";
  } else {
    EXPECT_GE(hint.y, button.y + button.height - 1e-3) << "above the button";
  }
}

// Where a flying coin lands, on the cash icon, its amount tag leaves the coin total readable.
TEST_P(ScreenShapeTest, ALandedCoinsAmountKeepsOffTheCoinTotal) {
  engine::RectTransform& coin = *ui.coinTemplate;
  coin.gameObject().SetActive(true);
  coin.SetLocalPosition(ui.uiHandler->CoinFlightTarget());
  Frames(1);
  const engine::Rect tag = RectOf(*coin.Find("AmountTag"));
  EXPECT_FALSE(Overlap(tag, RectOf(Screen().cashText->transform())));
  coin.gameObject().SetActive(false);
}

TEST_P(ScreenShapeTest, TapsLandOnTheirButtons) {
  for (const engine::Ref<GameBtn>& btn : Screen().gameBtns) {
    if (!btn->gameObject().ActiveInHierarchy()) continue;  // a button the game does not use
    const engine::Graphic& face = *btn->gameObject().GetComponent<engine::Image>();
    const engine::Vector2 pixel = engine.Pointers().ScreenCenterOf(face);
    EXPECT_GE(pixel.x, 0);
    EXPECT_LE(pixel.x, static_cast<float>(GetParam().width));
    EXPECT_LE(pixel.y, static_cast<float>(GetParam().height));
    EXPECT_EQ(engine.Pointers().HitTest(pixel), &face) << btn->gameObject().Name();
  }
  const auto before = Data().numberData.level;
  SetCoins(1000);
  Frames(20);
  Tap(*Screen().numberBtn->button);
  EXPECT_GT(Data().numberData.level, before);
}

TEST_P(ScreenShapeTest, FlyingCoinsHeadForTheCashIcon) {
  const engine::Rect target = RectOf(*Screen().coinAnimationTarget);
  const engine::Rect icon = RectOf(*Screen().cashIcon);
  EXPECT_NEAR(target.Center().x, icon.Center().x, 1e-2);
  EXPECT_NEAR(target.Center().y, icon.Center().y, 1e-2);
}

// The children of an element, as a group whose members must keep apart.
std::vector<const engine::GameObject*> ChildrenOf(const engine::GameObject& parent) {
  std::vector<const engine::GameObject*> children;
  for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(&parent.Child(i));
  return children;
}

// No two parts of the top bar share room (a long level line would run into the insect count), nor
// do the lines of an upgrade button, the rows of the settings and level-complete cards, or the
// icon, label and figure of a result row.
TEST_P(ScreenShapeTest, TheHudsPartsAndEachButtonsLinesKeepApart) {
  const engine::GameObject* topBar = Screen().cashIcon->gameObject().Parent();
  ASSERT_NE(topBar, nullptr);
  const engine::GameObject& bar = *topBar;
  std::vector<std::vector<const engine::GameObject*>> groups(1);
  for (int i = 0; i < bar.ChildCount(); ++i) {
    if (bar.Child(i).Name() != "Backdrop") groups.back().push_back(&bar.Child(i));
  }
  for (const engine::Ref<GameBtn>& btn : {Screen().speedBtn, Screen().hungerBtn, Screen().numberBtn, Screen().manBtn}) {
    groups.push_back(
        {&btn->titleText->gameObject(), &btn->subtitleText->gameObject(), btn->costText->gameObject().Parent()});
  }
  groups.push_back(ChildrenOf(*Settings().soundData.button->gameObject().Parent()));
  const engine::GameObject& coinsRow = *Screen().levelSummary->coinsText->gameObject().Parent();
  groups.push_back(ChildrenOf(*coinsRow.Parent()));
  groups.push_back(ChildrenOf(coinsRow));
  groups.push_back(ChildrenOf(*Screen().levelSummary->timeText->gameObject().Parent()));
  for (const auto& group : groups) {
    for (std::size_t i = 0; i < group.size(); ++i) {
      for (std::size_t j = i + 1; j < group.size(); ++j) {
        EXPECT_FALSE(Overlap(RectOf(group[i]->transform()), RectOf(group[j]->transform())))
            << group[i]->Name() << " and " << group[j]->Name();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(Shape{"Portrait9x16", 540, 960}, Shape{"Tall9x19_5", 540, 1170},
                                           Shape{"Phone9x20", 540, 1200, true}, Shape{"Tall9x20", 1080, 2400, true},
                                           Shape{"Tablet3x4", 768, 1024}, Shape{"Tablet1536", 1536, 2048, true},
                                           Shape{"Landscape16x9", 1280, 720}, Shape{"Landscape20x9", 2400, 1080, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace nibblewick::testing
