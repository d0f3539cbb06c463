// IPointerCounterHandler.h: implemented by components that want to hear how many pointers are
// down whenever a pointer goes down or up on their object.
#pragma once

namespace nibblewick {

class PointerCounterEventData;

class IPointerCounterHandler {
 public:
  // Called first, with the process-wide count after the change.
  virtual void OnPointerCounterChanged(int touchCount) = 0;
  // Called second, with the whole report.
  virtual void OnPointerCounterChanged(const PointerCounterEventData& touchCountData) = 0;

 protected:
  ~IPointerCounterHandler() = default;
};

}  // namespace nibblewick
