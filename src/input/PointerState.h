// PointerState.h: the change a pointer count report is about.
#pragma once

namespace nibblewick {

enum class PointerState : int { NONE = 0, DOWN = 1, UP = 2 };

}  // namespace nibblewick
