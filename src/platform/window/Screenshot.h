// Screenshot.h: a picture of the window's last drawn frame, written as a PNG. Taken right after
// drawing and before the buffers are swapped; needs the window's GL context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nibblewick::platform {

struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes per pixel

  // Reads the back buffer of the current GL context.
  static Screenshot FromFramebuffer(int width, int height);
  // Rows as GL returns them (bottom first), turned into rows from the top.
  static Screenshot FromBottomUpRows(int width, int height, const std::vector<std::uint8_t>& bottomUp);
  // False when the file cannot be written.
  bool WritePng(const std::string& path) const;
};

}  // namespace nibblewick::platform
