// PointerCounterEventData.h: the bound run's count of pointers down, and the report of a
// change that goes to the count handlers on the object a pointer went down or up on. Called
// from pointer handlers during the engine's pointer dispatch, on the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/pointer/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "input/PointerCounterInfo.h"
#include "input/PointerState.h"

namespace nibblewick {

namespace engine {
class PointerInput;
}

class PointerCounterEventData {
 public:
  enum class CallBackType : std::uint8_t { TouchCountOnly = 0, CounterData = 1 };

  // Counts the change (a pointer counts once however often its down is reported; an up of a
  // pointer not counted changes nothing) and takes a copy of the count.
  PointerCounterEventData(int pointerId, PointerState pointerStat);

  // Report a pointer going down or up on target to target's count handlers.
  static void notifyPointerDown(engine::PointerInput& eventSystem, const engine::PointerEventData& eventData,
                                engine::GameObject& target);
  static void notifyPointerUp(engine::PointerInput& eventSystem, const engine::PointerEventData& eventData,
                              engine::GameObject& target);

  // Pointers down in the bound run, and their ids in the order they went down.
  static int TouchCount();
  static const std::vector<int>& TouchIds();

  int touchCount = 0;
  PointerCounterInfo touchCountData;
  std::vector<int> touchID;

 private:
  static void notifyfuncs(const engine::PointerEventData& eventData, engine::GameObject& target,
                          PointerState pointerStat);
  static void processTouches(PointerState pointerStat, int tempTouchId);
};

}  // namespace nibblewick
