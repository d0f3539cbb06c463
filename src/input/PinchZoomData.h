// PinchZoomData.h: one report of a two-finger pinch: where both fingers went down and where
// they are now, in screen pixels from the top-left corner.
#pragma once

#include "engine/numbers/Math.h"

namespace nibblewick {

struct PinchZoomData {
  engine::Vector2 initialPosition1;
  engine::Vector2 initialPosition2;
  engine::Vector2 currentPosition1;
  engine::Vector2 currentPosition2;
  float deltaEditor = 0;
};

}  // namespace nibblewick
