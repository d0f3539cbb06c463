// Canvas layout, pointer hit testing and clicks, transparency groups and UI tweens.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/flow/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace nibblewick::engine::testing {
namespace {

class UiTest : public EngineTest {
 protected:
  // Member initializers run before this body, so the canvas object already exists here.
  UiTest() {
    canvasObject.AddComponent<Canvas>();  // 1080 x 1920 on the default 1080 x 1920 screen
  }
  // A button of 200 x 100 centred at (x, y) canvas units from the lower-left corner.
  Button& MakeButton(GameObject& parent, const std::string& name, float x, float y) {
    GameObject& o = parent.CreateChild(name);
    // The cast relies on a child created under a RectTransform getting a RectTransform itself;
    // MakeButton must therefore be given a parent from the UI tree.
    auto& rt = static_cast<RectTransform&>(o.transform());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta({200, 100});
    rt.SetAnchoredPosition({x, y});
    o.AddComponent<Image>();
    return o.AddComponent<Button>();
  }
  // Screen pixels count from the top: canvas y = 1920 - screen y.
  static Vector2 Screen(float x, float y) { return {x, 1920 - y}; }

  // The root needs its RectTransform passed in explicitly, while objects created below it follow
  // their parent's kind.
  GameObject& canvasObject = engine.Scenes().ActiveScene().CreateObject("Canvas", std::make_shared<RectTransform>());
};

TEST_F(UiTest, AnchorsPivotAndScalePlaceRectangles) {
  GameObject& panel = canvasObject.CreateChild("panel");
  auto& rt = static_cast<RectTransform&>(panel.transform());
  rt.Stretch();
  EXPECT_EQ(rt.CanvasRect(), (Rect{0, 0, 1080, 1920}));
  GameObject& corner = panel.CreateChild("corner");
  auto& c = static_cast<RectTransform&>(corner.transform());
  c.SetAnchors({1, 1}, {1, 1});
  c.SetPivot({1, 1});
  c.SetSizeDelta({100, 50});
  c.SetAnchoredPosition({-10, -20});
  // The anchor is the panel's upper-right corner (1080, 1920), which puts the pivot at (1070,
  // 1900). The pivot is the rectangle's own upper-right corner, so its origin is (1070 - 100, 1900
  // - 50) = (970, 1850).
  EXPECT_EQ(c.CanvasRect(), (Rect{970, 1850, 100, 50}));
  c.SetLocalScale({2, 2, 1});  // grows around the pivot
  // The pivot stays at (1070, 1900) while the size doubles to 200 x 100, giving the origin (870,
  // 1800).
  EXPECT_EQ(c.CanvasRect(), (Rect{870, 1800, 200, 100}));
}

TEST_F(UiTest, PressAndReleaseOnTheSameButtonClicksIt) {
  Button& a = MakeButton(canvasObject, "a", 300, 300);
  Button& b = MakeButton(canvasObject, "b", 700, 300);
  int aClicks = 0, bClicks = 0;
  a.onClick.Add([&] { ++aClicks; });
  b.onClick.Add([&] { ++bClicks; });
  engine.Pointers().Tap(Screen(300, 300));
  // The shared pointer id 1 joins this Down and the next Up into one gesture. It starts on a and
  // ends on b, so neither is clicked and aClicks stays at the 1 from the tap.
  engine.Pointers().Push({1, PointerEvent::Phase::Down, Screen(300, 300)});  // slides off a onto b
  engine.Pointers().Push({1, PointerEvent::Phase::Up, Screen(700, 300)});
  engine.Pointers().Tap(Screen(500, 900));  // nothing there
  Frames(1);
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 0);
  // The tap on empty space and the slide must be released as well, leaving no pointer down.
  EXPECT_EQ(engine.Pointers().PointersDown(), 0);
}

TEST_F(UiTest, TopmostGraphicWinsAndGroupsOrFlagsRefuseClicks) {
  Button& under = MakeButton(canvasObject, "under", 500, 500);
  // Same rectangle as the first button; the later sibling lies on top and takes the hit.
  Button& over = MakeButton(canvasObject, "over", 500, 500);
  int underClicks = 0, overClicks = 0;
  under.onClick.Add([&] { ++underClicks; });
  over.onClick.Add([&] { ++overClicks; });
  engine.Pointers().Tap(Screen(500, 500));
  Frames(1);
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 0);

  over.SetInteractable(false);  // still takes the hit, so nothing below is clicked
  engine.Pointers().Tap(Screen(500, 500));
  Frames(1);
  // The sum is still the 1 from the first tap.
  EXPECT_EQ(overClicks + underClicks, 1);

  auto& group = canvasObject.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  over.SetInteractable(true);
  // The button's own flag is on again, but the group on its ancestor refuses the click, even one
  // made directly without a pointer.
  EXPECT_FALSE(over.Click());
  group.SetInteractable(true);
  // Unlike a button that is not interactable, an inactive one takes no hit, so the tap reaches the
  // button underneath.
  over.gameObject().SetActive(false);
  engine.Pointers().Tap(Screen(500, 500));
  Frames(1);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(UiTest, PointerEventsAreAnnouncedWithWhetherTheyHitTheUi) {
  MakeButton(canvasObject, "a", 300, 300);
  std::vector<bool> overUi;
  engine.Pointers().onPointer.Add([&](const PointerEvent&, bool over) { overUi.push_back(over); });
  engine.Pointers().Tap(Screen(300, 300));
  engine.Pointers().Tap(Screen(900, 1500));
  Frames(1);
  // Each tap is announced twice, for press and release: two hits on the button, then two misses.
  EXPECT_EQ(overUi, (std::vector<bool>{true, true, false, false}));
}

TEST_F(UiTest, AnchoredMoveAndFadeTweensReachTheirEndValues) {
  Button& a = MakeButton(canvasObject, "a", 100, 100);
  auto& rt = static_cast<RectTransform&>(a.transform());
  auto& group = a.gameObject().AddComponent<CanvasGroup>();
  bool faded = false;
  AnchorMoveY(engine.Tweens(), rt, 150, 0.4f).SetDelay(0.2f);
  Fade(engine.Tweens(), group, 0, 0.6f).SetDelay(0.2f).OnComplete([&] { faded = true; });
  // At 60 frames a second, 36 frames are 0.6 s: the move is finished (0.2 delay + 0.4), but the
  // fade ends only at 0.2 + 0.6 = 0.8 s, which the 12 further frames reach.
  Frames(36);
  EXPECT_EQ(rt.AnchoredPosition(), (Vector2{100, 150}));
  EXPECT_GT(group.Alpha(), 0.0f);
  Frames(12);
  EXPECT_TRUE(faded);
  EXPECT_EQ(group.Alpha(), 0.0f);
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(a.gameObject()), 0.0f);
}

TEST_F(UiTest, InstantiatedUiKeepsRectTransformsButNotListeners) {
  Button& a = MakeButton(canvasObject, "a", 100, 100);
  int clicks = 0;
  a.onClick.Add([&] { ++clicks; });
  GameObject& copy = engine.Instantiate(a.gameObject(), &canvasObject);
  auto* rt = dynamic_cast<RectTransform*>(&copy.transform());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->SizeDelta(), (Vector2{200, 100}));
  // The copied button accepts the click, yet the original's counter stays at 0 because the
  // listener was not copied with it.
  EXPECT_TRUE(copy.GetComponent<Button>()->Click());
  EXPECT_EQ(clicks, 0);
  EXPECT_NE(dynamic_cast<RectTransform*>(&copy.CreateChild("inner").transform()), nullptr);
}

}  // namespace
}  // namespace nibblewick::engine::testing
