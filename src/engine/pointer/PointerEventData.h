// PointerEventData.h: what a pointer handler is told about one pointer: which one, where it
// is, where it went down and what it went down on. Built by the pointer input during dispatch
// and valid for the call it is passed to.
#pragma once

#include <optional>

#include "engine/numbers/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;                   // 0 for the mouse; touch fingers count from 1
  Vector2 position;                    // screen pixels from the top-left corner, now
  Vector2 delta;                       // pixels moved since this pointer's previous event
  Vector2 pressPosition;               // where it went down
  Ref<GameObject> pressed;             // the object it went down on; null over nothing
  std::optional<RaycastHit> worldHit;  // where the camera ray met a world collider, if it did
};

}  // namespace nibblewick::engine
