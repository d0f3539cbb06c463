// PanZoom.cpp
#include "input/PanZoom.h"

#include <cmath>

#include "engine/Engine.h"

namespace nibblewick {
namespace {

using engine::PointerEvent;
using engine::Vector2;

// Follows one finger from its press on the object and turns its movement into start, move and end
// reports. OnPointerDown picks the finger, then OnPointer filters the global pointer stream for it
// and calls BeginDrag, Drag and EndDrag. Each report goes to the event's listeners first and then
// to the callback, if one is set.
void Report(engine::Event<const PanZoomData&>& event, const std::function<void(const PanZoomData&)>& native,
            const PanZoomData& data) {
  event.Raise(data);
  if (native) native(data);
}

PanZoomData StartOrEnd(Vector2 initial, Vector2 current) {
  PanZoomData data;
  data.initialPosition1 = initial;
  data.currentPosition1 = current;
  return data;
}

}  // namespace

void PanZoom::OnEnable() {
  // The listener holds a Ref and tests it, so a call after this component is gone does nothing.
  const engine::Ref<PanZoom> self(this);
  pointerToken_ = engine().Pointers().onPointer.Add([self](const PointerEvent& event, bool) {
    if (self) self->OnPointer(event);
  });
}

void PanZoom::OnDisable() {
  engine().Pointers().onPointer.Remove(pointerToken_);
  // Disabling in the middle of a drag forgets the finger without an end report.
  pressedPointer_.reset();
  InitialEvent = false;
}

void PanZoom::OnPointerDown(const engine::PointerEventData& eventData) {
  // A second finger is ignored until the first lifts.
  if (pressedPointer_) return;
  pressedPointer_ = eventData.pointerId;
  pressPosition_ = eventData.position;
}

// Moves and the release of the pressed finger, wherever they happen.
void PanZoom::OnPointer(const PointerEvent& event) {
  // An empty pressedPointer_ equals no id, so this also drops moves when nothing was pressed here.
  if (event.phase == PointerEvent::Phase::Down || pressedPointer_ != event.pointerId) return;
  if (event.phase == PointerEvent::Phase::Up) {
    // A press that never reached the threshold ends silently, with neither start nor end.
    if (InitialEvent) EndDrag(event.screenPosition);
    pressedPointer_.reset();
    return;
  }
  if (!InitialEvent && Vector2::Distance(event.screenPosition, pressPosition_) >= kDragThreshold) {
    BeginDrag(event.screenPosition);
  }
  if (InitialEvent) Drag(event.screenPosition);
}

void PanZoom::BeginDrag(Vector2 position) {
  InitialEvent = true;
  // The drag counts from where the threshold was crossed, not from the press. Pressed at x 100 and
  // moved to 112, it starts at 112, and the Drag call for the same event sees no offset and
  // reports Horizontal, Right, +1.
  initialPos = position;
  Report(onPanZoomStarEvent, onPanZoomStarNativeEvent, StartOrEnd(initialPos, initialPos));
}

// Screen y grows downwards, so a finger below the start has the larger y.
void PanZoom::Drag(Vector2 current) {
  PanZoomData data = StartOrEnd(initialPos, current);
  const Vector2 d = current - initialPos;
  // An offset of (3, -8) gives Vertical, Up, +1.
  if (std::abs(d.y) > std::abs(d.x)) {
    data.moveAxis = MoveAxis::Vertical;
    data.moveDir = d.y > 0 ? MoveDir::Down : MoveDir::Up;
    data.dirSign = d.y > 0 ? -1 : 1;
  } else {
    data.moveAxis = MoveAxis::Horizontal;
    data.moveDir = d.x < 0 ? MoveDir::Left : MoveDir::Right;
    data.dirSign = d.x < 0 ? -1 : 1;
  }
  Report(onPanZoomEvent, onPanZoomNativeEvent, data);
}

void PanZoom::EndDrag(Vector2 position) {
  InitialEvent = false;
  Report(onPanZoomEndEvent, onPanZoomEndNativeEvent, StartOrEnd(initialPos, position));
}

}  // namespace nibblewick
