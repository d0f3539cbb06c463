// PointerInput.h: pointer (mouse and touch) events and their dispatch to the UI and to world
// colliders. Sources (the window front end, tests, the autoplay bot) push events at any time;
// the engine dispatches them in the input phase of the next frame: a press and release on the
// same button clicks it, the object under the pointer (UI first, else the world collider the
// camera ray meets) hears down, up and click through the pointer handler interfaces, and every
// event is then announced with whether it was over the UI. Owned by the Engine.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/flow/Event.h"
#include "engine/numbers/Math.h"
#include "engine/pointer/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class Button;

struct PointerEvent {
  enum class Phase : std::uint8_t { Down = 0, Move = 1, Up = 2 };
  int pointerId = 0;  // 0 for the mouse; touch fingers count from 1
  Phase phase = Phase::Down;
  Vector2 screenPosition;  // pixels from the top-left corner
};

// A finger on the screen as this frame's dispatch left it.
struct Touch {
  int pointerId = 1;
  Vector2 position;       // pixels from the top-left corner
  Vector2 deltaPosition;  // pixels moved since the previous frame's dispatch
};

class PointerInput {
 public:
  explicit PointerInput(Engine& engine) : engine_(engine) { touches_.reserve(10); }

  void Push(const PointerEvent& event) { queue_.push_back(event); }
  // Mouse wheel notches, positive away from the user; summed until the next dispatch.
  void PushScroll(float notches) { pendingScroll_ += notches; }
  // A press and release at one spot, as a tap of the given finger.
  void Tap(Vector2 screenPosition, int pointerId = 0);
  // Delivers the queued events; the engine calls it once per frame.
  void Dispatch();

  // The topmost graphic that takes pointer hits at the screen point; null over no UI.
  const Graphic* HitTest(Vector2 screenPosition) const;
  // Screen pixel at the centre of a UI element (for taps by code).
  Vector2 ScreenCenterOf(const Graphic& graphic) const;
  int PointersDown() const { return static_cast<int>(down_.size()); }
  // Where the primary pointer (the lowest id held down, else the last one seen) is, in pixels.
  Vector2 PrimaryPosition() const;

  // While off, queued and new events are dropped: no pointer reaches the UI or the world.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The fingers down (pointer ids from 1), in the order they went down.
  const std::vector<Touch>& Touches() const { return touches_; }
  // The wheel's notches delivered by this frame's dispatch; 0 without a wheel.
  float MouseScrollDelta() const { return scroll_; }

  // Raised for every delivered event, after the UI handled it; overUI tells whether it hit a graphic.
  Event<const PointerEvent&, bool> onPointer;

 private:
  struct Press {
    Ref<Button> button;     // the button it pressed, if any
    PointerEventData data;  // kept up to date while it is held
  };

  void Deliver(const PointerEvent& event, const Graphic* uiHit);
  void TrackTouch(const PointerEvent& event);

  Engine& engine_;
  bool enabled_ = true;
  std::deque<PointerEvent> queue_;
  std::map<int, Press> down_;                         // pointers held down
  Vector2 lastPosition_;                              // of the last event delivered
  std::vector<Touch> touches_;                        // reserved up front: fingers come and go without allocating
  float pendingScroll_ = 0;                           // notches pushed since the last dispatch
  float scroll_ = 0;                                  // notches of this frame
  mutable std::vector<const Canvas*> canvasScratch_;  // HitTest's canvas order, storage reused
};

}  // namespace nibblewick::engine
