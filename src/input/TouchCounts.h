// TouchCounts.h: one run's pointers down, as PointerCounterEventData counts them.
#pragma once

#include <vector>

#include "engine/context/RunSlot.h"

namespace nibblewick {

struct TouchCounts {
  int count = 0;         // pointers down now
  std::vector<int> ids;  // their ids, in the order they went down
};

using CurrentTouches = engine::RunSlot<TouchCounts>;

}  // namespace nibblewick
