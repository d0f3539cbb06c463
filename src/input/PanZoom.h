// PanZoom.h: a gesture source for one-finger drags that start on its object (a UI element or a
// world collider). A drag begins
// once the pressed finger has moved kDragThreshold pixels; every later move reports the drag
// with its main axis and direction (an exactly diagonal drag counts as horizontal), and the
// lift ends it. Reports go to the events and, when set, to the callbacks for code. Runs in the
// pointer input's dispatch.
#pragma once

#include <functional>
#include <optional>

#include "engine/flow/Event.h"
#include "engine/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerInput.h"
#include "input/PanZoomData.h"

namespace nibblewick {

class PanZoom : public engine::Component, public engine::IPointerDownHandler {
 public:
  PanZoom() = default;
  PanZoom(const PanZoom&) = default;

  static constexpr float kDragThreshold = 10;  // pixels a press moves before it is a drag

  engine::Vector2 initialPos;  // where the drag began
  bool InitialEvent = false;   // a drag is under way
  engine::Event<const PanZoomData&> onPanZoomEvent;
  engine::Event<const PanZoomData&> onPanZoomEndEvent;
  engine::Event<const PanZoomData&> onPanZoomStarEvent;
  std::function<void(const PanZoomData&)> onPanZoomNativeEvent;
  std::function<void(const PanZoomData&)> onPanZoomEndNativeEvent;
  std::function<void(const PanZoomData&)> onPanZoomStarNativeEvent;

  // A press on the object: the finger that may start a drag.
  void OnPointerDown(const engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPointer(const engine::PointerEvent& event);
  void BeginDrag(engine::Vector2 position);
  void Drag(engine::Vector2 current);
  void EndDrag(engine::Vector2 position);

  engine::ListenerToken pointerToken_ = 0;
  std::optional<int> pressedPointer_;  // the finger that went down on the object
  engine::Vector2 pressPosition_;
};

}  // namespace nibblewick
