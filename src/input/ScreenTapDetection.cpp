// ScreenTapDetection.cpp
#include "input/ScreenTapDetection.h"

#include "engine/Engine.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick {

void ScreenTapDetection::OnEnable() {
  token_ = engine().Pointers().onPointer.Add([this](const engine::PointerEvent& e, bool) { OnPointer(e); });
}

void ScreenTapDetection::OnDisable() {
  engine().Pointers().onPointer.Remove(token_);
  pressedThisFrame_ = false;
}

void ScreenTapDetection::OnPointer(const engine::PointerEvent& event) {
  // Announced after the dispatch counted it: the primary pointer is the only one down.
  if (event.phase == engine::PointerEvent::Phase::Down && engine().Pointers().PointersDown() == 1) {
    pressedThisFrame_ = true;
  }
}

void ScreenTapDetection::Update() {
  if (!pressedThisFrame_) return;
  pressedThisFrame_ = false;
  if (onScreenTap) onScreenTap();
}

}  // namespace nibblewick
