// PinchZoom.cpp
#include "input/PinchZoom.h"

#include <algorithm>

#include "engine/Engine.h"
#include "input/PointerCounterEventData.h"

namespace nibblewick {

using engine::PointerEvent;

// Keeps the fingers held on the object in map and reports pinches from it. A press or release goes
// out through PointerCounterEventData and comes back in OnPointerCounterChanged, which adds or
// removes the finger, while the listener added here keeps positions current. Update then reports
// the latest positions once a frame, however many moves arrived.
void PinchZoom::OnEnable() {
  const engine::Ref<PinchZoom> self(this);
  pointerToken_ = engine().Pointers().onPointer.Add([self](const PointerEvent& event, bool) {
    if (self) self->OnPointerMoved(event);
  });
}

void PinchZoom::OnDisable() {
  engine().Pointers().onPointer.Remove(pointerToken_);
  // No end is reported for a pinch cut off here.
  map.clear();
}

void PinchZoom::Update() {
  if (map.size() == 2) onPinchZoomEvent.Raise(Data());
}

std::vector<PinchZoom::PressedPointer>::iterator PinchZoom::Find(int pointerId) {
  return std::find_if(map.begin(), map.end(),
                      [pointerId](const PressedPointer& p) { return p.pointerId == pointerId; });
}

void PinchZoom::OnPointerDown(const engine::PointerEventData& eventData) {
  PointerCounterEventData::notifyPointerDown(engine().Pointers(), eventData, gameObject());
}

void PinchZoom::OnPointerUp(const engine::PointerEventData& eventData) {
  PointerCounterEventData::notifyPointerUp(engine().Pointers(), eventData, gameObject());
}

void PinchZoom::OnPointerCounterChanged(const PointerCounterEventData& touchCountData) {
  const PointerCounterInfo& info = touchCountData.touchCountData;
  auto it = Find(info.pointerId);
  if (info.pointerState == PointerState::DOWN) {
    // A repeated press of a held finger keeps its first press position.
    if (it != map.end()) return;
    map.push_back({info.pointerId, info.eventData.pressPosition, info.eventData.position});
    if (map.size() == 2) onPinchZoomStarEvent.Raise(Data());
  } else if (info.pointerState == PointerState::UP && it != map.end()) {
    // Stored before the report, so the end carries the place of the lift, and the finger is still
    // in map because Data needs both.
    it->position = info.eventData.position;
    // With three fingers held, lifting one reports no end. The next Update resumes with the two
    // left, without a new start.
    if (map.size() == 2) onPinchZoomEndEvent.Raise(Data());
    // Looked up again: a listener of the end may have changed the map.
    if (auto lifted = Find(info.pointerId); lifted != map.end()) map.erase(lifted);
  }
}

// The counter reports presses and releases only; the fingers' moves come from the dispatch.
void PinchZoom::OnPointerMoved(const PointerEvent& event) {
  if (event.phase != PointerEvent::Phase::Move) return;
  // Fingers that did not go down on this object are not in map and are skipped.
  if (auto it = Find(event.pointerId); it != map.end()) it->position = event.screenPosition;
}

// Needs at least two entries in map; the callers check for exactly two. Finger 1 is the one held
// longest, so when the first of three lifts, the second takes its place.
PinchZoomData PinchZoom::Data() const {
  PinchZoomData data;
  data.initialPosition1 = map[0].pressPosition;
  data.initialPosition2 = map[1].pressPosition;
  data.currentPosition1 = map[0].position;
  data.currentPosition2 = map[1].position;
  return data;
}

}  // namespace nibblewick
