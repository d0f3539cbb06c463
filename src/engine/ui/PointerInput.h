// PointerInput.h: pointer (mouse and touch) events and their dispatch to the UI. Sources (the
// window front end, tests, the autoplay bot) push events at any time; the engine dispatches
// them in the input phase of the next frame: a press and release on the same button clicks it,
// and every event is then announced with whether it was over the UI. Owned by the Engine.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace nibblewick::engine {

class Canvas;
class Engine;
class Graphic;
class Button;

struct PointerEvent {
  enum class Phase : std::uint8_t { Down = 0, Move = 1, Up = 2 };
  int pointerId = 0;     // 0 for the mouse; touch fingers count from 1
  Phase phase = Phase::Down;
  Vector2 screenPosition;  // pixels from the top-left corner
};

class PointerInput {
 public:
  explicit PointerInput(Engine& engine) : engine_(engine) {}

  void Push(const PointerEvent& event) { queue_.push_back(event); }
  // A press and release at one spot, as a tap of the given finger.
  void Tap(Vector2 screenPosition, int pointerId = 0);
  // Delivers the queued events; the engine calls it once per frame.
  void Dispatch();

  // The topmost graphic that takes pointer hits at the screen point; null over no UI.
  const Graphic* HitTest(Vector2 screenPosition) const;
  // Screen pixel at the centre of a UI element (for taps by code).
  Vector2 ScreenCenterOf(const Graphic& graphic) const;
  int PointersDown() const { return static_cast<int>(down_.size()); }

  // Raised for every delivered event, after the UI handled it; overUI tells whether it hit a graphic.
  Event<const PointerEvent&, bool> onPointer;

 private:
  Engine& engine_;
  std::deque<PointerEvent> queue_;
  std::map<int, Ref<Button>> down_;  // pointers held down, with the button they pressed
  mutable std::vector<const Canvas*> canvasScratch_;  // HitTest's canvas order, storage reused
};

}  // namespace nibblewick::engine
