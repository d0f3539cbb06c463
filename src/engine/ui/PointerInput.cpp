// PointerInput.cpp: hit testing over the engine's canvases and click detection.
#include "engine/ui/PointerInput.h"

#include "engine/Engine.h"
#include "engine/pointer/PointerHandlers.h"
#include "engine/pointer/PointerTargeting.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {

// Pointer events wait in queue_ until Dispatch replays them in push order. Each one is hit-tested
// once, and that result serves Deliver, which runs the handlers and button clicks, and then
// onPointer. down_ keeps one Press per pointer id from its Down to its Up, while touches_ follows
// the nonzero ids for callers that poll. A tap is just two queued events, so nothing happens until
// the next Dispatch.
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
    // The point is converted anew for each canvas, because graphics are compared in their own
    // canvas's units.
    const Vector2 point = canvas.ScreenToCanvas(screenPosition, screenSize);
    const Graphic* hit = nullptr;
    const GameObject& root = canvas.gameObject();
    ForEachGraphic(root, GroupStateAbove(root), [&](const Graphic& g, const GroupState& groups) {
      if (g.RaycastTarget() && groups.allowsRaycasts && g.Rect().CanvasRect().Contains(point)) hit = &g;
    });
    // A hit here hides all canvases below, even if the graphic belongs to no button.
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

// The reverse of HitTest's conversion; a graphic with no canvas above it gets its centre back
// unconverted.
Vector2 PointerInput::ScreenCenterOf(const Graphic& graphic) const {
  const Canvas* canvas = graphic.gameObject().GetComponentInParent<Canvas>();
  const Vector2 center = graphic.Rect().CanvasRect().Center();
  return canvas != nullptr ? canvas->CanvasToScreen(center, engine_.GetScreen().Size()) : center;
}

namespace {

// The hit may be a label or icon inside the button, so the search climbs the parents.
Button* ButtonOf(const Graphic* hit) {
  return hit != nullptr ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
}

}  // namespace

void PointerInput::TrackTouch(const PointerEvent& event) {
  if (event.pointerId == 0) return;  // the mouse
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.pointerId == event.pointerId; });
  if (event.phase == PointerEvent::Phase::Down) {
    // A repeated Down for a finger already listed changes nothing, which keeps one entry per id.
    if (it == touches_.end()) touches_.push_back({event.pointerId, event.screenPosition, {0, 0}});
    return;
  }
  if (it == touches_.end()) return;
  if (event.phase == PointerEvent::Phase::Up) {
    touches_.erase(it);
    return;
  }
  // Moves add up because Dispatch zeroes the delta only once per frame: x going 10, 14, 19 within
  // one dispatch gives 4 + 5 = 9.
  it->deltaPosition = it->deltaPosition + (event.screenPosition - it->position);
  it->position = event.screenPosition;
}

Vector2 PointerInput::PrimaryPosition() const {
  // down_ is sorted by id, so a held mouse (0) comes before any finger.
  return down_.empty() ? lastPosition_ : down_.begin()->second.data.position;
}

void PointerInput::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) queue_.clear();
}

void PointerInput::Dispatch() {
  for (Touch& touch : touches_) touch.deltaPosition = {0, 0};
  scroll_ = enabled_ ? pendingScroll_ : 0;
  pendingScroll_ = 0;
  // enabled_ is tested on every pass, so a handler that switches input off ends the loop; events
  // pushed by handlers are still delivered in this same dispatch.
  while (enabled_ && !queue_.empty()) {
    const PointerEvent event = queue_.front();
    queue_.pop_front();
    const Graphic* uiHit = HitTest(event.screenPosition);  // once: the click and the targets reuse it
    Deliver(event, uiHit);
    TrackTouch(event);
    lastPosition_ = event.screenPosition;
    onPointer.Raise(event, uiHit != nullptr);
  }
}

void PointerInput::Deliver(const PointerEvent& event, const Graphic* uiHit) {
  using Phase = PointerEvent::Phase;
  auto held = down_.find(event.pointerId);
  if (event.phase == Phase::Down) {
    const PointerTarget target = FindPointerTarget(engine_, uiHit, event.screenPosition);
    Press press{Ref<Button>(ButtonOf(uiHit)),
                {event.pointerId,
                 event.screenPosition,
                 {},
                 event.screenPosition,
                 Ref<GameObject>(target.object),
                 target.worldHit}};
    // A second Down without an Up replaces the held press; its delta is measured from where the
    // earlier one was last seen.
    if (held != down_.end()) press.data.delta = event.screenPosition - held->second.data.position;
    down_[event.pointerId] = press;
    ExecuteOnHierarchy(target.object, &IPointerDownHandler::OnPointerDown, press.data);
    return;
  }
  // Moves of a pointer that is not held, such as a hovering mouse, reach no handler, though
  // Dispatch still announces them.
  if (held == down_.end()) return;
  PointerEventData& data = held->second.data;
  data.delta = event.screenPosition - data.position;
  data.position = event.screenPosition;
  if (event.phase == Phase::Move) return;
  // Copied because the erase destroys what held and data refer to. Erasing before the calls lets
  // handlers see the pointer as already released.
  const Press press = held->second;
  down_.erase(held);
  // The first test matters: without it, a press and a release both away from buttons would compare
  // null with null and match.
  if (press.button && press.button.Get() == ButtonOf(uiHit)) press.button->Click();
  GameObject* pressedOn = press.data.pressed.Get();
  ExecuteOnHierarchy(pressedOn, &IPointerUpHandler::OnPointerUp, press.data);
  // Looked up after the click and the up handlers, so it sees the scene as they left it.
  const PointerTarget releasedOn = FindPointerTarget(engine_, uiHit, event.screenPosition);
  if (pressedOn != nullptr && pressedOn == releasedOn.object) {
    ExecuteOnHierarchy(pressedOn, &IPointerClickHandler::OnPointerClick, press.data);
  }
}

}  // namespace nibblewick::engine
