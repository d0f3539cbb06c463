// FrameImage.h: a picture of a drawn frame in memory, as a renderer reads it back (screenshots,
// tests): 8-bit RGBA, rows from the top, opaque.
#pragma once

#include <cstdint>
#include <vector>

namespace nibblewick::engine {

struct FrameImage {
  int width = 0, height = 0;       // pixels
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
};

}  // namespace nibblewick::engine
