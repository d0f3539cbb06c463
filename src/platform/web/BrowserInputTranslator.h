// BrowserInputTranslator.h: turns what a page's touch, mouse, wheel and key events report into
// the engine's input. Each finger gets the smallest free pointer id from 1 on for as long as it
// touches (the browser's own touch identifiers can be any number); the mouse is pointer 0 while
// its main button is held. Positions arrive in CSS pixels from the canvas's top-left corner and
// leave in drawable pixels. Events are kept until the front end's next input poll hands them on.
// Plain C++, so it is tested without a browser; owned by the web front end.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frontend/FrameInput.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick::platform {

class BrowserInputTranslator {
 public:
  using Phase = engine::PointerEvent::Phase;
  static constexpr int kMaxFingers = 10;  // touches past this many are ignored until one lifts

  // Drawable pixels per CSS pixel (the device pixel ratio, after the canvas size was rounded).
  void SetPixelRatio(float drawablePerCss) { pixelRatio_ = drawablePerCss; }

  // One changed touch of a touchstart (Down), touchmove (Move), touchend or touchcancel (Up).
  void OnTouch(Phase phase, long browserId, engine::Vector2 css);
  // A mousedown, mousemove or mouseup; button is the DOM's (0 the main one).
  void OnMouse(Phase phase, int button, engine::Vector2 css);
  // A wheel event: deltaY and its unit as the DOM gives them (0 pixels, 1 lines, 2 pages).
  void OnWheel(double deltaY, unsigned deltaMode);
  // A keydown: the DOM's key value ("Escape", "a", "GoBack"); auto-repeats are left out.
  void OnKey(std::string_view key, bool repeat);

  // Hands everything since the last call on, in arrival order, and forgets it.
  void Flush(engine::PointerInput& pointers, engine::FrameInput& input);

 private:
  engine::Vector2 ToPixels(engine::Vector2 css) const { return {css.x * pixelRatio_, css.y * pixelRatio_}; }
  int FingerSlot(long browserId) const;  // -1 when that touch holds no pointer id

  float pixelRatio_ = 1;
  std::array<long, kMaxFingers> fingerOwners_{};  // browser touch id holding pointer id slot+1
  std::array<bool, kMaxFingers> fingerUsed_{};
  bool mouseDown_ = false;
  std::vector<engine::PointerEvent> pointerEvents_;
  float scrollNotches_ = 0;  // positive away from the user
  int backRequests_ = 0;
  std::string keys_;
};

}  // namespace nibblewick::platform
