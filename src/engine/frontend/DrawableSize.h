// DrawableSize.h: the size of the surface a front end draws into, in device pixels (not the
// window system's logical points: a high-density display has more pixels than points).
#pragma once

namespace nibblewick::engine {

struct DrawableSize {
  int width = 0, height = 0;  // pixels; 0 while the surface is hidden or not laid out yet
  bool operator==(const DrawableSize&) const = default;
};

}  // namespace nibblewick::engine
