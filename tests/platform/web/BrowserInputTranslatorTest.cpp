// BrowserInputTranslatorTest.cpp: the page's touch, mouse, wheel and key reports as the engine
// receives them: pointer ids of fingers that come and go in any order, drawable pixels, echoes
// and strays left out, wheel units, back keys.
#include "platform/web/BrowserInputTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace nibblewick::platform {
namespace {

using Phase = engine::PointerEvent::Phase;

// The defaulted comparison lets a test compare whole vectors at once. It compares floats exactly,
// so the positions in these tests are whole numbers that scale by 2 or 3 without rounding.
struct Delivered {
  int id;
  Phase phase;
  float x, y;
  bool operator==(const Delivered&) const = default;
};

// The engine end of the translator: what one frame's dispatch delivered.
class Receiver {
 public:
  // The listener keeps a pointer to this object, so a Receiver must not be copied or moved once
  // built.
  Receiver() {
    engine_.Pointers().onPointer.Add([this](const engine::PointerEvent& e, bool) {
      delivered_.push_back({e.pointerId, e.phase, e.screenPosition.x, e.screenPosition.y});
    });
  }
  // Both records are emptied first, so the result holds this frame alone. Flush must come before
  // Step: it hands over what the translator has queued, and the listener has heard of it by the
  // time Step returns.
  std::vector<Delivered> Frame(BrowserInputTranslator& translator) {
    delivered_.clear();
    input_.Clear();
    translator.Flush(engine_.Pointers(), input_);
    engine_.Step(1.0f / 60);
    return delivered_;
  }
  const engine::FrameInput& Input() const { return input_; }
  // Meaningful only after Frame, which passes the wheel movement on to the engine.
  float Scroll() { return engine_.Pointers().MouseScrollDelta(); }

 private:
  engine::Engine engine_{1};
  engine::FrameInput input_;
  std::vector<Delivered> delivered_;
};

// The browserId is the page's own touch identifier, not the pointer id expected in Delivered.
struct TouchStep {
  Phase phase;
  long browserId;
  float x, y;  // CSS pixels
};

struct TouchCase {
  const char* name;
  std::vector<TouchStep> steps;
  std::vector<Delivered> expected;  // at a pixel ratio of 3
};

TEST(BrowserInputTranslatorTest, FingersGetTheSmallestFreeIdAndDrawablePixels) {
  const std::vector<TouchCase> cases = {
      {"one tap",
       {{Phase::Down, 7, 10, 20}, {Phase::Up, 7, 10, 20}},
       {{1, Phase::Down, 30, 60}, {1, Phase::Up, 30, 60}}},
      {"a pinch of two fingers with large browser ids",
       {{Phase::Down, 900, 100, 100},
        {Phase::Down, 901, 200, 200},
        {Phase::Move, 901, 250, 250},
        {Phase::Up, 900, 100, 100}},
       {{1, Phase::Down, 300, 300}, {2, Phase::Down, 600, 600}, {2, Phase::Move, 750, 750}, {1, Phase::Up, 300, 300}}},
      {"a lifted finger's id goes to the next one down",
       {{Phase::Down, 1, 0, 0}, {Phase::Down, 2, 1, 1}, {Phase::Up, 1, 0, 0}, {Phase::Down, 3, 2, 2}},
       {{1, Phase::Down, 0, 0}, {2, Phase::Down, 3, 3}, {1, Phase::Up, 0, 0}, {1, Phase::Down, 6, 6}}},
      {"moves and ends of touches never started, and a repeated start, are left out",
       {{Phase::Move, 5, 1, 1}, {Phase::Up, 5, 1, 1}, {Phase::Down, 6, 1, 1}, {Phase::Down, 6, 2, 2}},
       {{1, Phase::Down, 3, 3}}},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.name);
    BrowserInputTranslator translator;
    translator.SetPixelRatio(3);
    for (const TouchStep& s : c.steps) translator.OnTouch(s.phase, s.browserId, {s.x, s.y});
    // The receiver is built after the touches were reported, so the translator has to hold them,
    // in order, until the flush.
    Receiver receiver;
    EXPECT_EQ(receiver.Frame(translator), c.expected);
  }
}

TEST(BrowserInputTranslatorTest, FingersPastTheLimitWaitForOneToLift) {
  BrowserInputTranslator translator;
  // The bound is inclusive, so this presses one finger more than the limit; the last, whose id
  // equals kMaxFingers, gets no pointer.
  for (long finger = 0; finger <= BrowserInputTranslator::kMaxFingers; ++finger)
    translator.OnTouch(Phase::Down, finger, {});
  translator.OnTouch(Phase::Move, BrowserInputTranslator::kMaxFingers, {5, 5});  // the one ignored
  // Browser id 3 was the fourth finger down and so holds pointer 4. Lifting it frees that number
  // for finger 99.
  translator.OnTouch(Phase::Up, 3, {});
  translator.OnTouch(Phase::Down, 99, {});
  Receiver receiver;
  const std::vector<Delivered> delivered = receiver.Frame(translator);
  // The accepted presses make kMaxFingers events, and the release and the new press add two. The
  // extra finger's press and move add none.
  ASSERT_EQ(delivered.size(), BrowserInputTranslator::kMaxFingers + 2u);
  EXPECT_EQ(delivered.back(), (Delivered{4, Phase::Down, 0, 0}));
}

TEST(BrowserInputTranslatorTest, TheMainMouseButtonIsPointerZeroWhileHeld) {
  BrowserInputTranslator translator;
  translator.SetPixelRatio(2);
  translator.OnMouse(Phase::Move, 0, {1, 1});  // hovering
  translator.OnMouse(Phase::Up, 0, {1, 1});    // a release of a press outside the page
  translator.OnMouse(Phase::Down, 2, {1, 1});  // the context button
  // At a ratio of 2 this press at (5, 6) arrives as (10, 12). The three calls before it must leave
  // no event and no held button behind.
  translator.OnMouse(Phase::Down, 0, {5, 6});
  translator.OnMouse(Phase::Move, 0, {7, 8});
  translator.OnMouse(Phase::Up, 0, {7, 8});
  Receiver receiver;
  EXPECT_EQ(receiver.Frame(translator),
            (std::vector<Delivered>{{0, Phase::Down, 10, 12}, {0, Phase::Move, 14, 16}, {0, Phase::Up, 14, 16}}));
  EXPECT_TRUE(receiver.Frame(translator).empty()) << "a flush forgets what it handed on";
}

TEST(BrowserInputTranslatorTest, WheelDeltasBecomeNotchesAwayFromTheUser) {
  struct WheelCase {
    double deltaY;
    unsigned mode;
    float notches;
  };
  // The modes are the DOM's: 0 for pixels, 1 for lines, 2 for pages. One notch is 100 pixels, 3
  // lines or 1 page, and the sign flips because the DOM counts scrolling down as positive: 250
  // pixels give -2.5.
  for (const WheelCase& c :
       {WheelCase{-100, 0, 1}, WheelCase{250, 0, -2.5f}, WheelCase{-3, 1, 1}, WheelCase{1, 2, -1}}) {
    SCOPED_TRACE(testing::Message() << c.deltaY << " in mode " << c.mode);
    BrowserInputTranslator translator;
    // Each delta is sent in two halves to check that wheel events within a frame add up: -50 twice
    // makes one notch, where keeping just the last would give 0.5.
    translator.OnWheel(c.deltaY / 2, c.mode);
    translator.OnWheel(c.deltaY / 2, c.mode);
    Receiver receiver;
    receiver.Frame(translator);
    EXPECT_FLOAT_EQ(receiver.Scroll(), c.notches);
  }
}

TEST(BrowserInputTranslatorTest, BackKeysAreCountedAndOtherKeysReportedAsLowerCaseCharacters) {
  BrowserInputTranslator translator;
  // The first three names are the back requests counted below. C comes out as c, while the named
  // keys, the non-ASCII letter and the space add nothing to the keys.
  for (const char* key : {"Escape", "GoBack", "BrowserBack", "C", "n", "7", "Shift", "ArrowLeft", "é", " "})
    translator.OnKey(key, false);
  // With true as the second argument neither call counts: back requests stay at 3 and no x
  // appears.
  translator.OnKey("Escape", true);
  translator.OnKey("x", true);
  Receiver receiver;
  receiver.Frame(translator);
  EXPECT_EQ(receiver.Input().backRequests, 3);
  EXPECT_EQ(receiver.Input().keys, "cn7");
}

}  // namespace
}  // namespace nibblewick::platform
