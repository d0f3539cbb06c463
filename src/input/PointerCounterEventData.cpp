// PointerCounterEventData.cpp: counting pointers and the two deliveries of a change.
#include "input/PointerCounterEventData.h"

#include <algorithm>

#include "engine/pointer/PointerTargeting.h"
#include "input/IPointerCounterHandler.h"

namespace nibblewick {
namespace {

// Keeps one list of pressed pointer ids and their count, shared by all objects, and tells the
// handlers on the touched object about each press and release. Both notify functions lead to
// notifyfuncs, which updates the shared state by constructing a report, then delivers the bare
// count and after that the full data. This number only sizes the first allocation; the list grows
// past it if needed.
constexpr std::size_t kTypicalFingers = 6;

std::vector<int> MakeIdList() {
  std::vector<int> ids;
  ids.reserve(kTypicalFingers);
  return ids;
}

template <class Fn>
void ForEachHandler(engine::GameObject& target, Fn&& call) {
  for (IPointerCounterHandler* h : engine::ActiveHandlersOn<IPointerCounterHandler>(target)) call(*h);
}

}  // namespace

int PointerCounterEventData::touchCountStatic_ = 0;
std::vector<int> PointerCounterEventData::touchIdStatic_ = MakeIdList();

// Constructing a report is what changes the shared state. The change comes first, so the copied
// count and ids already include this press or leave out this release.
PointerCounterEventData::PointerCounterEventData(int pointerId, PointerState pointerStat) {
  processTouches(pointerStat, pointerId);
  touchCount = touchCountStatic_;
  touchID = touchIdStatic_;
}

void PointerCounterEventData::processTouches(PointerState pointerStat, int tempTouchId) {
  const auto known = std::find(touchIdStatic_.begin(), touchIdStatic_.end(), tempTouchId);
  // Ids are counted once, which keeps the count equal to the list's length. Down 3, down 5, down 3
  // again, up 3 gives 1, 2, 2, 1, and the release of an unknown id changes nothing.
  if (pointerStat == PointerState::DOWN && known == touchIdStatic_.end()) {
    touchIdStatic_.push_back(tempTouchId);
    ++touchCountStatic_;
  } else if (pointerStat == PointerState::UP && known != touchIdStatic_.end()) {
    touchIdStatic_.erase(known);
    --touchCountStatic_;
  }
}

void PointerCounterEventData::notifyPointerDown(engine::PointerInput& eventSystem,
                                                const engine::PointerEventData& eventData, engine::GameObject& target) {
  (void)eventSystem;
  notifyfuncs(eventData, target, PointerState::DOWN);
}

void PointerCounterEventData::notifyPointerUp(engine::PointerInput& eventSystem,
                                              const engine::PointerEventData& eventData, engine::GameObject& target) {
  (void)eventSystem;
  notifyfuncs(eventData, target, PointerState::UP);
}

void PointerCounterEventData::notifyfuncs(const engine::PointerEventData& eventData, engine::GameObject& target,
                                          PointerState pointerStat) {
  const PointerCounterEventData countOnly(eventData.pointerId, pointerStat);
  // Passing the int member selects the count-only overload.
  ForEachHandler(target, [&](IPointerCounterHandler& h) { h.OnPointerCounterChanged(countOnly.touchCount); });
  // Counting again changes nothing: the id is already known or already gone.
  PointerCounterEventData full(eventData.pointerId, pointerStat);
  // Filled in before the second delivery, because the constructor sets only the count and the ids.
  full.touchCountData = {eventData.pointerId, touchCountStatic_, eventData, pointerStat,
                         engine::Ref<engine::GameObject>(&target)};
  // Handlers are looked up afresh, so what the first delivery changed on the target can affect who
  // hears the second.
  ForEachHandler(target, [&](IPointerCounterHandler& h) { h.OnPointerCounterChanged(full); });
}

}  // namespace nibblewick
