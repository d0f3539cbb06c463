// SdlInputTranslator.cpp: mapping SDL mouse and finger events to pointer ids and pixels.
#include "platform/sdl/SdlInputTranslator.h"

#include <algorithm>

namespace nibblewick::platform {
namespace {

using engine::PointerEvent;
using engine::Vector2;

}  // namespace

// Mouse positions come in window coordinates and need scaling: with a window 540 wide and a
// drawable 1080 wide, the factor is 2 and x 100 becomes 200. Finger positions come as fractions of
// the window, so they need only the drawable size.
std::optional<PointerEvent> SdlInputTranslator::Translate(const SDL_Event& event, Vector2 windowSize,
                                                          Vector2 drawableSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // A window without area would make the scale below divide by zero.
      if (windowSize.x <= 0 || windowSize.y <= 0) return std::nullopt;
      return FromMouse(event, {drawableSize.x / windowSize.x, drawableSize.y / windowSize.y});
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FromFinger(event.tfinger, drawableSize);
    default: return std::nullopt;
  }
}

std::optional<PointerEvent> SdlInputTranslator::FromMouse(const SDL_Event& event, Vector2 toPixels) {
  // The touch itself arrives as finger events; its mouse echo would be a second pointer.
  if (event.type == SDL_MOUSEMOTION) {
    // Motion without a held left button is hovering, which yields no pointer event.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
    return PointerEvent{
        0,
        PointerEvent::Phase::Move,
        {static_cast<float>(event.motion.x) * toPixels.x, static_cast<float>(event.motion.y) * toPixels.y}};
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (down == mouseDown_) return std::nullopt;  // a release without a press (e.g. after focus changes)
  // Changing state only here makes Down and Up alternate strictly for pointer 0.
  mouseDown_ = down;
  return PointerEvent{0,
                      down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up,
                      {static_cast<float>(button.x) * toPixels.x, static_cast<float>(button.y) * toPixels.y}};
}

// A finger is known from its Down until its Up. A second Down for a known finger, or a Move or Up
// for an unknown one, is dropped, so each id sees a complete sequence.
std::optional<PointerEvent> SdlInputTranslator::FromFinger(const SDL_TouchFingerEvent& finger, Vector2 drawableSize) {
  const Vector2 position{finger.x * drawableSize.x, finger.y * drawableSize.y};
  auto it = fingers_.find(finger.fingerId);
  if (finger.type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return std::nullopt;
    const int id = FreeFingerId();
    fingers_.emplace(finger.fingerId, id);
    return PointerEvent{id, PointerEvent::Phase::Down, position};
  }
  if (it == fingers_.end()) return std::nullopt;
  // Copied before the erase below, which invalidates the iterator.
  const int id = it->second;
  if (finger.type == SDL_FINGERUP) {
    fingers_.erase(it);
    return PointerEvent{id, PointerEvent::Phase::Up, position};
  }
  return PointerEvent{id, PointerEvent::Phase::Move, position};
}

std::optional<float> SdlInputTranslator::WheelNotches(const SDL_Event& event) {
  if (event.type != SDL_MOUSEWHEEL || event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  // Under flipped scrolling SDL reports the opposite sign, so a preciseY of -1 becomes 1 here.
  const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  return sign * event.wheel.preciseY;
}

void SdlInputTranslator::AddKey(const SDL_KeyboardEvent& key, engine::FrameInput& input) {
  if (key.type != SDL_KEYDOWN || key.repeat != 0) return;
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    ++input.backRequests;
  } else if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
    input.keys.push_back(static_cast<char>(code));  // SDL's codes for these are their ASCII characters
  }
}

// Counts up from 1, since 0 belongs to the mouse, until no touching finger holds the number. With
// 1, 2 and 3 in use and 2 lifted, the next finger gets 2.
int SdlInputTranslator::FreeFingerId() const {
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& finger) { return finger.second == id; })) ++id;
  return id;
}

}  // namespace nibblewick::platform
