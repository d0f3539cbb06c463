// PointerInput.cpp: hit testing over every canvas and click detection.
#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {

void PointerInput::Tap(Vector2 screenPosition, int pointerId) {
  Push({pointerId, PointerEvent::Phase::Down, screenPosition});
  Push({pointerId, PointerEvent::Phase::Up, screenPosition});
}

Graphic* PointerInput::HitTest(Vector2 screenPosition) const {
  std::vector<Canvas*> canvases = engine_.FindObjectsOfType<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
  const Vector2 screenSize = engine_.GetScreen().Size();
  for (Canvas* canvas : canvases) {
    if (!canvas->IsActiveAndEnabled()) continue;
    const Vector2 point = canvas->ScreenToCanvas(screenPosition, screenSize);
    // Later graphics draw over earlier ones, so the last hit wins.
    std::vector<Graphic*> graphics = canvas->gameObject().GetComponentsInChildren<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic* g = *it;
      if (!g->Enabled() || !g->RaycastTarget() || !CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
      if (g->Rect().CanvasRect().Contains(point)) return g;
    }
  }
  return nullptr;
}

Vector2 PointerInput::ScreenCenterOf(const Graphic& graphic) const {
  const Canvas* canvas = graphic.gameObject().GetComponentInParent<Canvas>();
  const Vector2 center = graphic.Rect().CanvasRect().Center();
  return canvas != nullptr ? canvas->CanvasToScreen(center, engine_.GetScreen().Size()) : center;
}

Button* PointerInput::ButtonAt(Vector2 screenPosition) const {
  Graphic* hit = HitTest(screenPosition);
  return hit != nullptr ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
}

void PointerInput::TrackTouch(const PointerEvent& event) {
  if (event.pointerId == 0) return;  // the mouse
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.pointerId == event.pointerId; });
  if (event.phase == PointerEvent::Phase::Down) {
    if (it == touches_.end()) touches_.push_back({event.pointerId, event.screenPosition, {0, 0}});
    return;
  }
  if (it == touches_.end()) return;
  if (event.phase == PointerEvent::Phase::Up) {
    touches_.erase(it);
    return;
  }
  it->deltaPosition = it->deltaPosition + (event.screenPosition - it->position);
  it->position = event.screenPosition;
}

void PointerInput::Dispatch() {
  for (Touch& touch : touches_) touch.deltaPosition = {0, 0};
  scroll_ = pendingScroll_;
  pendingScroll_ = 0;
  while (!queue_.empty()) {
    const PointerEvent event = queue_.front();
    queue_.pop_front();
    const bool overUI = HitTest(event.screenPosition) != nullptr;
    if (event.phase == PointerEvent::Phase::Down) {
      down_[event.pointerId] = Ref<Button>(ButtonAt(event.screenPosition));
    } else if (event.phase == PointerEvent::Phase::Up) {
      auto it = down_.find(event.pointerId);
      Ref<Button> pressed = it != down_.end() ? it->second : Ref<Button>();
      if (it != down_.end()) down_.erase(it);
      if (pressed && pressed.Get() == ButtonAt(event.screenPosition)) pressed->Click();
    }
    TrackTouch(event);
    onPointer.Raise(event, overUI);
  }
}

}  // namespace nibblewick::engine
