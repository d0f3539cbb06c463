// Screen.h: the size of the surface the game draws on, in pixels. The window front end keeps
// it up to date; headless runs keep the default portrait phone size.
#pragma once

#include "engine/numbers/Math.h"

namespace nibblewick::engine {

// Strips at the top and bottom edges the system draws over (a notch, a home bar), in pixels.
struct SafeInsets {
  float top = 0;
  float bottom = 0;
};

struct Screen {
  int width = 1080;
  int height = 1920;
  SafeInsets safeInsets;
  Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace nibblewick::engine
