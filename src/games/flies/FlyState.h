// FlyState.h: the states of a fly of the flies game.
#pragma once

#include <string_view>

namespace nibblewick {

enum class FlyState : int {
  idle = 0,                 // rests for the rest of the level
  MovingTowardsCake = 1,    // flies to its cake part (or hovers to the next one)
  MovingBackForRest = 2,    // flies the route back to rest
  MovingBackDueToFear = 3,  // shooed: flies the escape route
  ReadyForTarget = 4,       // at rest, asks the game for a part next frame
  Eating = 5,               // eats its cake part
};

std::string_view FlyStateName(FlyState state);

}  // namespace nibblewick
