// PointerCounterInfo.h: one pointer's part in a count change, handed to the count handlers.
#pragma once

#include "engine/pointer/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "input/PointerState.h"

namespace nibblewick {

struct PointerCounterInfo {
  int pointerId = 0;
  int touchCount = 0;                  // pointers down after this change
  engine::PointerEventData eventData;  // the pointer as the dispatch saw it
  PointerState pointerState = PointerState::NONE;
  engine::Ref<engine::GameObject> target;  // the object the pointer event was delivered to
};

}  // namespace nibblewick
