// PinchZoom.cpp
#include "input/PinchZoom.h"

#include <algorithm>

#include "engine/Engine.h"
#include "input/PointerOnObject.h"

namespace nibblewick {

using engine::PointerEvent;

void PinchZoom::OnEnable() {
  const engine::Ref<PinchZoom> self(this);
  pointerToken_ = engine().Pointers().onPointer.Add([self](const PointerEvent& event, bool) {
    if (self) self->OnPointer(event);
  });
}

void PinchZoom::OnDisable() {
  engine().Pointers().onPointer.Remove(pointerToken_);
  map.clear();
}

void PinchZoom::Update() {
  if (map.size() == 2) onPinchZoomEvent.Raise(Data());
}

std::vector<PinchZoom::PressedPointer>::iterator PinchZoom::Find(int pointerId) {
  return std::find_if(map.begin(), map.end(), [pointerId](const PressedPointer& p) { return p.pointerId == pointerId; });
}

void PinchZoom::OnPointer(const PointerEvent& event) {
  auto it = Find(event.pointerId);
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      if (it != map.end() || !IsPointerOnObject(engine().Pointers(), event.screenPosition, gameObject())) return;
      map.push_back({event.pointerId, event.screenPosition, event.screenPosition});
      if (map.size() == 2) onPinchZoomStarEvent.Raise(Data());
      return;
    case PointerEvent::Phase::Move:
      if (it != map.end()) it->position = event.screenPosition;
      return;
    case PointerEvent::Phase::Up:
      if (it == map.end()) return;
      it->position = event.screenPosition;
      if (map.size() == 2) onPinchZoomEndEvent.Raise(Data());
      // Looked up again: a listener of the end may have changed the map.
      if (auto lifted = Find(event.pointerId); lifted != map.end()) map.erase(lifted);
      return;
  }
}

PinchZoomData PinchZoom::Data() const {
  PinchZoomData data;
  data.initialPosition1 = map[0].pressPosition;
  data.initialPosition2 = map[1].pressPosition;
  data.currentPosition1 = map[0].position;
  data.currentPosition2 = map[1].position;
  return data;
}

}  // namespace nibblewick
