// Input components through the real pointer dispatch: pointer counting with the mouse and two
// fingers, the hold reports of the touch button, screen taps, world tap targets and the switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerInput.h"
#include "input/CustomTouchButton.h"
#include "input/EventSystemUtility.h"
#include "input/IPointerCounterHandler.h"
#include "input/PointerCounterEventData.h"
#include "input/ScreenTapDetection.h"
#include "input/WorldUIButton.h"

namespace nibblewick::testing {
namespace {

using engine::PointerEvent;
using engine::Vector2;

// Reports its object's pointer downs and ups to the counter, and records what it hears back.
class CountingTarget : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public IPointerCounterHandler {
 public:
  // The engine's event only triggers the notifier, which is given this same object as the target;
  // the result comes back through the two OnPointerCounterChanged overloads below.
  void OnPointerDown(const engine::PointerEventData& e) override {
    PointerCounterEventData::notifyPointerDown(engine().Pointers(), e, gameObject());
  }
  void OnPointerUp(const engine::PointerEventData& e) override {
    PointerCounterEventData::notifyPointerUp(engine().Pointers(), e, gameObject());
  }
  // Both overloads are called for each notification, so `counts` and `reports` grow together and
  // the same index in each means the same event.
  void OnPointerCounterChanged(int touchCount) override { counts.push_back(touchCount); }
  void OnPointerCounterChanged(const PointerCounterEventData& data) override { reports.push_back(data.touchCountData); }

  std::vector<int> counts;
  std::vector<PointerCounterInfo> reports;
};

class InputTest : public engine::testing::WorldTest {
 protected:
  // The camera stands 10 units in front of the box at the origin, so the box's centre projects to
  // a point where a pointer ray hits it. Pointer events reach world objects in these tests through
  // this camera.
  InputTest() {
    GameObject& cam = Make("Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition({0, 0, -10});
    target = &StaticBox("Target", {0, 0, 0}, {2, 2, 2});
  }
  // Constructing a PointerCounterEventData with UP is what takes the id out of the count, so the
  // temporaries are made for that effect alone. The ids are copied first because the list shrinks
  // while the loop runs.
  ~InputTest() override {
    // The count is process-wide: leave no pointer of this test counted.
    for (int id : std::vector<int>(PointerCounterEventData::TouchIds())) PointerCounterEventData(id, PointerState::UP);
  }
  // Computed from the current transforms at each call, in the screen coordinates that pointer
  // events use.
  Vector2 OnTarget() const { return camera->WorldToScreenPoint(target->transform().Position()); }
  // This only queues the event; nothing is delivered until the next Frames call.
  void Push(int id, PointerEvent::Phase phase, Vector2 at) { engine.Pointers().Push({id, phase, at}); }

  using GameObject = engine::GameObject;
  engine::Camera* camera = nullptr;
  GameObject* target = nullptr;
};

TEST_F(InputTest, MouseAndTwoFingersAreCountedOnceEach) {
  auto& counter = target->AddComponent<CountingTarget>();
  struct Step {
    int id;
    PointerEvent::Phase phase;
    int expectedCount;
  };
  // The counts follow the set of held ids: three downs give 1, 2, 3, the second down of id 1
  // leaves 3, and the ups in a different order go back through 2 and 1 to 0.
  const Step steps[] = {
      {0, PointerEvent::Phase::Down, 1}, {1, PointerEvent::Phase::Down, 2}, {2, PointerEvent::Phase::Down, 3},
      {1, PointerEvent::Phase::Down, 3},  // a repeated down counts once and still notifies
      {1, PointerEvent::Phase::Up, 2},   {0, PointerEvent::Phase::Up, 1},   {2, PointerEvent::Phase::Up, 0},
  };
  // All seven events go into one frame, so the checks also show that each is handled separately
  // and in order, not merged into one state per frame.
  for (const Step& s : steps) Push(s.id, s.phase, OnTarget());
  Frames(1);
  std::vector<int> expected;
  for (const Step& s : steps) expected.push_back(s.expectedCount);
  EXPECT_EQ(counter.counts, expected);
  ASSERT_EQ(counter.reports.size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(counter.reports[i].pointerId, steps[i].id);
    EXPECT_EQ(counter.reports[i].touchCount, steps[i].expectedCount);
    EXPECT_EQ(counter.reports[i].pointerState,
              steps[i].phase == PointerEvent::Phase::Down ? PointerState::DOWN : PointerState::UP);
    EXPECT_EQ(counter.reports[i].target.Get(), target);
  }
  EXPECT_TRUE(PointerCounterEventData::TouchIds().empty());
}

// The notifier is called directly, without a pointer hitting the target. Pointer 4 raises the
// count to 1; the up of 7, which was never down, removes nothing, so the target hears 1 twice.
// Pointer 4 stays counted until the fixture's destructor lifts it.
TEST_F(InputTest, AnUpOfAPointerNotCountedStillNotifiesWithTheCountUnchanged) {
  auto& counter = target->AddComponent<CountingTarget>();
  engine::PointerEventData four;
  four.pointerId = 4;
  engine::PointerEventData seven;
  seven.pointerId = 7;
  PointerCounterEventData::notifyPointerDown(engine.Pointers(), four, *target);
  PointerCounterEventData::notifyPointerUp(engine.Pointers(), seven, *target);
  EXPECT_EQ(counter.counts, (std::vector<int>{1, 1}));
  EXPECT_EQ(PointerCounterEventData::TouchCount(), 1);
}

TEST_F(InputTest, HoldReportsTheMovementSinceThePreviousReport) {
  auto& button = target->AddComponent<CustomTouchButton>();
  std::vector<CustomTouchButton::HoldData> holds;
  button.onTouchHold.Add([&](CustomTouchButton::HoldData d) { holds.push_back(d); });
  const Vector2 press = OnTarget();
  // The frame of the press already reports a hold, with a zero delta since there is no earlier
  // position to compare with. Three frames with the pointer down therefore give three reports.
  Push(1, PointerEvent::Phase::Down, press);
  Frames(1);
  Push(1, PointerEvent::Phase::Move, press + Vector2{10, 0});
  Frames(1);
  Push(1, PointerEvent::Phase::Move, press + Vector2{10, 5});
  Frames(1);
  ASSERT_EQ(holds.size(), 3u);
  EXPECT_EQ(holds[0].delta, (Vector2{0, 0}));
  EXPECT_EQ(holds[1].delta, (Vector2{10, 0}));
  // The pointer is now (10, 5) from the press, but the previous report already covered the 10, so
  // only (0, 5) is left.
  EXPECT_EQ(holds[2].delta, (Vector2{0, 5}));
  EXPECT_EQ(holds[2].position, (press + Vector2{10, 5}));
  Push(1, PointerEvent::Phase::Up, press);
  // Two frames pass, so a report that came late or kept repeating after the release would show up
  // in the count.
  Frames(2);
  EXPECT_FALSE(button.isHold);
  EXPECT_EQ(holds.size(), 3u);
}

TEST_F(InputTest, HoldEndsWhenTheButtonIsDisabledOrTheAppPauses) {
  auto& button = target->AddComponent<CustomTouchButton>();
  for (int way = 0; way < 2; ++way) {
    Push(0, PointerEvent::Phase::Down, OnTarget());
    Frames(1);
    ASSERT_TRUE(button.isHold);
    if (way == 0) button.SetEnabled(false);
    if (way == 1) engine.SetApplicationPaused(true);
    // Checked before any further frame: disabling and pausing end the hold at once, not at the
    // next update.
    EXPECT_FALSE(button.isHold) << way;
    button.SetEnabled(true);
    engine.SetApplicationPaused(false);
    // The pointer is still down although the hold has ended, so it is lifted here; the second
    // round then begins with a fresh press.
    Push(0, PointerEvent::Phase::Up, OnTarget());
    Frames(1);
  }
}

TEST_F(InputTest, ScreenTapRunsOnceInTheFrameThePrimaryPointerGoesDown) {
  auto& detector = Make("Detector").AddComponent<ScreenTapDetection>();
  int taps = 0;
  detector.onScreenTap = [&] { ++taps; };
  Push(1, PointerEvent::Phase::Down, {5, 5});
  // The pointer stays down for both frames, and the second must not count as another tap.
  Frames(2);
  EXPECT_EQ(taps, 1);
  Push(2, PointerEvent::Phase::Down, {50, 5});  // a second finger is not the primary pointer
  Frames(1);
  EXPECT_EQ(taps, 1);
  // The ups are queued ahead of the tap, so no finger is held when it arrives and it counts as the
  // primary pointer.
  Push(1, PointerEvent::Phase::Up, {5, 5});
  Push(2, PointerEvent::Phase::Up, {50, 5});
  engine.Pointers().Tap({400, 400});
  Frames(1);
  EXPECT_EQ(taps, 2);
}

TEST_F(InputTest, WorldTargetIsTappableOnlyWhileItAndTheInputAreOn) {
  auto& button = target->AddComponent<WorldUI::WorldUIButton>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  struct Case {
    bool tappable;
    bool inputOn;
    int expectedClicks;
  };
  // Only the case with both switches on clicks. In the last one Intractable() still returns true
  // although the input is off: the button's own flag and the global input switch are independent.
  for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
    clicks = 0;
    button.SetIntractable(c.tappable);
    EventSystemUtility::SetActiveInput(engine, c.inputOn);
    EXPECT_EQ(button.Intractable(), c.tappable);
    engine.Pointers().Tap(OnTarget(), 1);
    Frames(1);
    EXPECT_EQ(clicks, c.expectedClicks) << c.tappable << c.inputOn;
  }
  // The last case leaves the input switched off, so it is turned on again before the test ends.
  EventSystemUtility::SetInputAsActive(engine);
}

}  // namespace
}  // namespace nibblewick::testing
