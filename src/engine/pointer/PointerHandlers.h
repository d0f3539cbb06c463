// PointerHandlers.h: the interfaces a component implements to hear the pointer on its object,
// whether that object is a UI element or carries a world collider. The pointer input calls
// them in the input phase of the frame, on the nearest object up from the one hit that has a
// component implementing the interface.
#pragma once

#include "engine/pointer/PointerEventData.h"

namespace nibblewick::engine {

class IPointerDownHandler {
 public:
  // Called when a pointer goes down on the object.
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  // Called when a pointer that went down on the object comes up, wherever it is then.
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
  // Called when a pointer comes up over the same object it went down on.
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

}  // namespace nibblewick::engine
