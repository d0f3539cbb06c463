// PointerCounterEventData.cpp: counting pointers and the two deliveries of a change.
#include "input/PointerCounterEventData.h"

#include <algorithm>

#include "engine/pointer/PointerTargeting.h"
#include "input/IPointerCounterHandler.h"
#include "input/TouchCounts.h"

namespace nibblewick {
namespace {

// Handlers are looked up anew on each call, so the second delivery of a change goes to those
// active after the first has run.
template <class Fn>
void ForEachHandler(engine::GameObject& target, Fn&& call) {
  for (IPointerCounterHandler* h : engine::ActiveHandlersOn<IPointerCounterHandler>(target)) call(*h);
}

}  // namespace

int PointerCounterEventData::TouchCount() { return CurrentTouches::Get().count; }

// A reference to the live list, which later presses and lifts alter; a caller that wants to keep
// the ids must copy them.
const std::vector<int>& PointerCounterEventData::TouchIds() { return CurrentTouches::Get().ids; }

// Building a report changes the shared count as well as reading it, so it is no plain value to
// create at will. touchCountData stays at its defaults here; notifyfuncs fills it.
PointerCounterEventData::PointerCounterEventData(int pointerId, PointerState pointerStat) {
  processTouches(pointerStat, pointerId);
  touchCount = TouchCount();
  touchID = TouchIds();
}

void PointerCounterEventData::processTouches(PointerState pointerStat, int tempTouchId) {
  TouchCounts& touches = CurrentTouches::Get();
  const auto known = std::find(touches.ids.begin(), touches.ids.end(), tempTouchId);
  // The list and the number change together, in step. With ids 4, 7 held, a second DOWN of 7
  // matches neither branch, and an UP of 4 leaves 7 and a count one lower.
  if (pointerStat == PointerState::DOWN && known == touches.ids.end()) {
    touches.ids.push_back(tempTouchId);
    ++touches.count;
  } else if (pointerStat == PointerState::UP && known != touches.ids.end()) {
    touches.ids.erase(known);
    --touches.count;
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
  // Counted before any handler is called, so a second finger going down is already reported as 2.
  const PointerCounterEventData countOnly(eventData.pointerId, pointerStat);
  ForEachHandler(target, [&](IPointerCounterHandler& h) { h.OnPointerCounterChanged(countOnly.touchCount); });
  // Counting again changes nothing: the id is already known or already gone.
  PointerCounterEventData full(eventData.pointerId, pointerStat);
  full.touchCountData = {eventData.pointerId, TouchCount(), eventData, pointerStat,
                         engine::Ref<engine::GameObject>(&target)};
  // The report is a local passed by reference, so a handler that needs it after the call must copy
  // it.
  ForEachHandler(target, [&](IPointerCounterHandler& h) { h.OnPointerCounterChanged(full); });
}

}  // namespace nibblewick
