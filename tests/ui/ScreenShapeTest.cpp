// ScreenShapeTest.cpp: the game scene's canvas on the screen shapes of real phones, a tablet and
// a landscape window: the bars sit at the screen's edges, taps land on the buttons, and the
// flying coins still head for the cash icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::testing {
namespace {

struct Shape {
  const char* name;
  int width, height;  // pixels
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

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
  EXPECT_NEAR(TopBar().width, 1080, 1e-3) << "a column of the reference width";
  EXPECT_NEAR(TopBar().Center().x, canvas.width / 2, 1e-3);
  EXPECT_GE(TopBar().y - (Tray().y + Tray().height), 1920 - 680 - 1e-3) << "room for the scene between them";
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

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kTouch = 1e-3f;  // canvas units; boxes that only share an edge are apart
  return a.x + a.width > b.x + kTouch && b.x + b.width > a.x + kTouch && a.y + a.height > b.y + kTouch &&
         b.y + b.height > a.y + kTouch;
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
                                           Shape{"Tall9x20", 1080, 2400}, Shape{"Tablet3x4", 768, 1024},
                                           Shape{"Landscape16x9", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nibblewick::testing
