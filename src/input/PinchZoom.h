// PinchZoom.h: a gesture source for two-finger pinches on its object (a UI element or a world
// collider): it reports the start when a second finger goes down on the object, the course every
// frame while exactly two are held, and the end when one of the two lifts. A third finger is kept
// but pauses the reports until only two remain. Presses and releases reach it through the
// pointer counter; it follows the held fingers' moves during the pointer input's dispatch and
// reports the course in the update phase.
#pragma once

#include <vector>

#include "engine/flow/Event.h"
#include "engine/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerInput.h"
#include "input/IPointerCounterHandler.h"
#include "input/PinchZoomData.h"

namespace nibblewick {

class PinchZoom : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public IPointerCounterHandler {
 public:
  PinchZoom() = default;
  PinchZoom(const PinchZoom&) = default;

  // A finger that went down on the object and has not lifted.
  struct PressedPointer {
    int pointerId = 0;
    engine::Vector2 pressPosition;
    engine::Vector2 position;
  };

  engine::Event<const PinchZoomData&> onPinchZoomEvent;      // every frame while two fingers are held
  engine::Event<const PinchZoomData&> onPinchZoomEndEvent;   // one of the two lifted
  engine::Event<const PinchZoomData&> onPinchZoomStarEvent;  // the second finger went down
  std::vector<PressedPointer> map;                           // in the order the fingers went down

  // Reported to the pointer counter with this object as the target.
  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnPointerCounterChanged(int touchCount) override { (void)touchCount; }
  void OnPointerCounterChanged(const PointerCounterEventData& touchCountData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPointerMoved(const engine::PointerEvent& event);
  PinchZoomData Data() const;
  std::vector<PressedPointer>::iterator Find(int pointerId);

  engine::ListenerToken pointerToken_ = 0;
};

}  // namespace nibblewick
