// CustomTouchButton.h: a press-hold-release button on a UI element or a world collider that
// reports where the pointer is and how far it moved: on press, every frame while held, and on
// release. Press and release come from the pointer dispatch; hold reports from Update.
#pragma once

#include "engine/flow/Event.h"
#include "engine/numbers/Math.h"
#include "engine/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class CustomTouchButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  struct HoldData {
    engine::Vector2 position;  // screen pixels
    engine::Vector2 delta;     // pixels moved since the previous report
  };

  CustomTouchButton() = default;
  CustomTouchButton(const CustomTouchButton&) = default;

  engine::Event<HoldData> onTouchDown;
  engine::Event<HoldData> onTouchUp;
  engine::Event<HoldData> onTouchHold;  // every frame while held
  bool isHold = false;
  engine::Vector2 m_touchDownData;  // position of the previous report
  HoldData holdData;

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnEnable() override { isHold = false; }
  void OnDisable() override { isHold = false; }
  void OnDestroy() override { isHold = false; }
  void OnApplicationPause(bool paused) override {
    (void)paused;
    isHold = false;
  }
};

}  // namespace nibblewick
