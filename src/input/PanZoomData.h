// PanZoomData.h: one report of a one-finger drag: where it began, where the finger is, and the
// drag's main direction. Screen pixels from the top-left corner.
#pragma once

#include <cstdint>

#include "engine/numbers/Math.h"

namespace nibblewick {

enum class MoveAxis : std::uint8_t { Horizontal = 0, Vertical = 1 };
enum class MoveDir : std::uint8_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct PanZoomData {
  engine::Vector2 initialPosition1;
  engine::Vector2 currentPosition1;
  float deltaEditor = 0;
  MoveAxis moveAxis = MoveAxis::Horizontal;
  MoveDir moveDir = MoveDir::Up;
  int dirSign = 0;  // +1 up or right, -1 down or left; 0 in start and end reports
};

}  // namespace nibblewick
