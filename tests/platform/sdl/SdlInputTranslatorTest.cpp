// Mouse and touch events become engine pointer events in drawable pixels, with the mouse as
// pointer 0 and fingers numbered from 1, reusing the numbers of lifted fingers. Key presses
// become back requests (Escape, a phone's back key) or letters and digits for the frame loop.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SdlEvents.h"
#include "platform/sdl/SdlInputTranslator.h"

namespace nibblewick::platform {
namespace {

using engine::PointerEvent;
using Phase = engine::PointerEvent::Phase;

// The default which of 0 stands for a real mouse; a step passes SDL_TOUCH_MOUSEID to imitate the
// mouse event SDL derives from a touch. The button's state field stays zero even for a press, so
// only the event type tells a press from a release.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// No button mask is set in the motion's state, so a translator can report a drag only by
// remembering the press that came before.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

using nibblewick::testing::Finger;

// An empty expected means the translator must return nothing for this event.
struct Step {
  SDL_Event event;
  std::optional<PointerEvent> expected;
};

// The window is 100 x 200 in SDL's coordinates and 200 x 400 pixels (a high-density display).
void ExpectTranslations(const std::vector<Step>& steps) {
  // One translator serves all the steps, because a step's answer depends on the earlier ones:
  // whether the button is held and which finger has which number.
  SdlInputTranslator translator;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "step " << i);
    // Both axes scale by 2 here. Mouse positions are window units, so (10, 20) becomes (20, 40);
    // finger positions are fractions of the window, so (0.5, 0.25) becomes (100, 100).
    const auto got = translator.Translate(steps[i].event, {100, 200}, {200, 400});
    // This has to stop the helper on a mismatch, since the comparisons below dereference both
    // optionals.
    ASSERT_EQ(got.has_value(), steps[i].expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->pointerId, steps[i].expected->pointerId);
    EXPECT_EQ(got->phase, steps[i].expected->phase);
    EXPECT_FLOAT_EQ(got->screenPosition.x, steps[i].expected->screenPosition.x);
    EXPECT_FLOAT_EQ(got->screenPosition.y, steps[i].expected->screenPosition.y);
  }
}

TEST(SdlInputTranslator, MouseIsPointerZeroWhileTheLeftButtonIsHeld) {
  // The right press comes before the left one to show that it does not count as holding the
  // pointer.
  ExpectTranslations({
      {MouseMotion(5, 5), std::nullopt},  // hovering is no pointer
      {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), std::nullopt},
      {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), PointerEvent{0, Phase::Down, {20, 40}}},
      {MouseMotion(30, 40), PointerEvent{0, Phase::Move, {60, 80}}},
      {MouseMotion(30, 40, SDL_TOUCH_MOUSEID), std::nullopt},
      {MouseButton(SDL_MOUSEBUTTONUP, 30, 41), PointerEvent{0, Phase::Up, {60, 82}}},
      {MouseButton(SDL_MOUSEBUTTONUP, 30, 41), std::nullopt},  // no second release
      {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt},
  });
}

TEST(SdlInputTranslator, FingersGetTheSmallestFreeIdFromOne) {
  // Finger 5 takes number 1, freed by 77, while 12 keeps 2 until its own release at the end.
  ExpectTranslations({
      {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), PointerEvent{1, Phase::Down, {100, 100}}},
      {Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f), PointerEvent{2, Phase::Down, {20, 40}}},
      {Finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f), PointerEvent{1, Phase::Move, {120, 100}}},
      {Finger(SDL_FINGERUP, 77, 0.6f, 0.3f), PointerEvent{1, Phase::Up, {120, 120}}},
      {Finger(SDL_FINGERMOTION, 77, 0.6f, 0.3f), std::nullopt},  // lifted
      {Finger(SDL_FINGERDOWN, 5, 1, 1), PointerEvent{1, Phase::Down, {200, 400}}},
      {Finger(SDL_FINGERDOWN, 5, 1, 1), std::nullopt},  // already down
      {Finger(SDL_FINGERUP, 12, 0, 0), PointerEvent{2, Phase::Up, {0, 0}}},
  });
}

TEST(SdlInputTranslator, KeyPressesBecomeBackRequestsOrCharacters) {
  struct Key {
    Uint32 type;
    SDL_Keycode code;
    Uint8 repeat;
  };
  const std::vector<Key> keys = {
      {SDL_KEYDOWN, SDLK_ESCAPE, 0}, {SDL_KEYUP, SDLK_ESCAPE, 0},  {SDL_KEYDOWN, SDLK_ESCAPE, 1},
      {SDL_KEYDOWN, SDLK_c, 0},      {SDL_KEYDOWN, SDLK_n, 1},     {SDL_KEYDOWN, SDLK_7, 0},
      {SDL_KEYDOWN, SDLK_F1, 0},     {SDL_KEYDOWN, SDLK_SPACE, 0}, {SDL_KEYDOWN, SDLK_AC_BACK, 0},
      {SDL_KEYUP, SDLK_z, 0},
  };
  // AddKey adds to what is already there, so one input collects the whole list: c and 7 are
  // appended in order, while the repeated n, F1, space and the released z leave no trace.
  engine::FrameInput input;
  for (const Key& key : keys) {
    SDL_KeyboardEvent event{};
    event.type = key.type;
    event.repeat = key.repeat;
    event.keysym.sym = key.code;
    SdlInputTranslator::AddKey(event, input);
  }
  EXPECT_EQ(input.backRequests, 2) << "Escape and back, pressed, not repeated or released";
  EXPECT_EQ(input.keys, "c7");
  EXPECT_FALSE(input.closeRequested);
  input.Clear();
  EXPECT_EQ(input.backRequests, 0);
  EXPECT_TRUE(input.keys.empty());
}

}  // namespace
}  // namespace nibblewick::platform
