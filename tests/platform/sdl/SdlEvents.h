// SdlEvents.h: synthetic SDL events for tests of the window's input translation.
#pragma once

#include <SDL.h>

namespace nibblewick::testing {

inline SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

}  // namespace nibblewick::testing
