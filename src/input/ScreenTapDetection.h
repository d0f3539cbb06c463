// ScreenTapDetection.h: runs a callback in every frame in which the primary pointer (the mouse,
// or the first finger on the screen) goes down anywhere, over the UI or not.
#pragma once

#include <functional>

#include "engine/flow/Event.h"
#include "engine/scene/Component.h"

namespace nibblewick {

namespace engine {
struct PointerEvent;
}

class ScreenTapDetection : public engine::Component {
 public:
  ScreenTapDetection() = default;
  ScreenTapDetection(const ScreenTapDetection& other)
      : Component(other), onScreenTap(other.onScreenTap), waitForInteraction(other.waitForInteraction) {}

  std::function<void()> onScreenTap;
  bool waitForInteraction = false;  // authored; not read

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Pointer events are dispatched before Update, so a press is answered in its own frame.
  void Update() override;

 private:
  void OnPointer(const engine::PointerEvent& event);

  engine::ListenerToken token_ = 0;
  bool pressedThisFrame_ = false;
};

}  // namespace nibblewick
