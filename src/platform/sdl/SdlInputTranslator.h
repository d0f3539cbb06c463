// SdlInputTranslator.h: turns SDL mouse, wheel, touch and key events into the engine's input. The
// mouse is pointer 0 while its left button is held; each finger gets the smallest free id from 1
// on for as long as it touches. Positions are drawable pixels from the top-left corner. Owned by
// SdlWindow; runs while events are pumped, before Engine::Step.
#pragma once

#include <map>
#include <optional>

#include <SDL.h>

#include "engine/frontend/FrameInput.h"
#include "engine/numbers/Math.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick::platform {

class SdlInputTranslator {
 public:
  // windowSize: the window in SDL's (mouse) coordinates; drawableSize: in pixels. Empty for
  // events that are no pointer event, and for the mouse events SDL makes up from touches.
  std::optional<engine::PointerEvent> Translate(const SDL_Event& event, engine::Vector2 windowSize,
                                                engine::Vector2 drawableSize);
  // The wheel's vertical notches, positive away from the user whatever the system's scroll
  // direction setting; empty for other events.
  static std::optional<float> WheelNotches(const SDL_Event& event);
  // A key press into input: Escape and Android's back key as a back request, letters and digits
  // as their lower-case characters; auto-repeat and other keys are left out.
  static void AddKey(const SDL_KeyboardEvent& key, engine::FrameInput& input);

 private:
  std::optional<engine::PointerEvent> FromMouse(const SDL_Event& event, engine::Vector2 toPixels);
  std::optional<engine::PointerEvent> FromFinger(const SDL_TouchFingerEvent& finger, engine::Vector2 drawableSize);
  int FreeFingerId() const;

  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // touching fingers and their pointer ids
};

}  // namespace nibblewick::platform
