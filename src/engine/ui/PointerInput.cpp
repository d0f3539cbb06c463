// PointerInput.cpp: hit testing over the engine's canvases and click detection.
#include "engine/ui/PointerInput.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {

void PointerInput::Tap(Vector2 screenPosition, int pointerId) {
  Push({pointerId, PointerEvent::Phase::Down, screenPosition});
  Push({pointerId, PointerEvent::Phase::Up, screenPosition});
}

// Canvases from the top down; within one, later graphics draw over earlier ones, so the last
// hit wins.
const Graphic* PointerInput::HitTest(Vector2 screenPosition) const {
  Canvas::ListInDrawOrder(engine_, canvasScratch_);
  const Vector2 screenSize = engine_.GetScreen().Size();
  for (auto it = canvasScratch_.rbegin(); it != canvasScratch_.rend(); ++it) {
    const Canvas& canvas = **it;
    const Vector2 point = canvas.ScreenToCanvas(screenPosition, screenSize);
    const Graphic* hit = nullptr;
    const GameObject& root = canvas.gameObject();
    ForEachGraphic(root, GroupStateAbove(root), [&](const Graphic& g, const GroupState& groups) {
      if (g.RaycastTarget() && groups.allowsRaycasts && g.Rect().CanvasRect().Contains(point)) hit = &g;
    });
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

Vector2 PointerInput::ScreenCenterOf(const Graphic& graphic) const {
  const Canvas* canvas = graphic.gameObject().GetComponentInParent<Canvas>();
  const Vector2 center = graphic.Rect().CanvasRect().Center();
  return canvas != nullptr ? canvas->CanvasToScreen(center, engine_.GetScreen().Size()) : center;
}

namespace {

Button* ButtonOf(const Graphic* hit) { return hit != nullptr ? hit->gameObject().GetComponentInParent<Button>() : nullptr; }

}  // namespace

void PointerInput::Dispatch() {
  while (!queue_.empty()) {
    const PointerEvent event = queue_.front();
    queue_.pop_front();
    const Graphic* hit = HitTest(event.screenPosition);
    if (event.phase == PointerEvent::Phase::Down) {
      down_[event.pointerId] = Ref<Button>(ButtonOf(hit));
    } else if (event.phase == PointerEvent::Phase::Up) {
      auto it = down_.find(event.pointerId);
      Ref<Button> pressed = it != down_.end() ? it->second : Ref<Button>();
      if (it != down_.end()) down_.erase(it);
      if (pressed && pressed.Get() == ButtonOf(hit)) pressed->Click();
    }
    const bool overUI = hit != nullptr;
    onPointer.Raise(event, overUI);
  }
}

}  // namespace nibblewick::engine
