// Screenshot.cpp: read-back of the GL back buffer.
#include "platform/gl/Screenshot.h"

#include <algorithm>
#include <cstddef>

#include "platform/gl/GlApi.h"

namespace nibblewick::platform {

engine::FrameImage ReadFramebuffer(engine::DrawableSize size) {
  const int width = size.width, height = size.height;
  // glReadPixels writes through a bare pointer, so the buffer must already hold four bytes for
  // each pixel.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Rows arrive without padding, matching the width * 4 stride in FromBottomUpRows; the setting
  // stays on the context afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The window is opaque whatever its alpha channel holds after blending.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return FromBottomUpRows(width, height, pixels);
}

// Needs width * height * 4 bytes in bottomUp, since whole rows are copied unchecked.
engine::FrameImage FromBottomUpRows(int width, int height, const std::vector<std::uint8_t>& bottomUp) {
  engine::FrameImage shot{width, height, std::vector<std::uint8_t>(bottomUp.size())};
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    // With height 3, output rows 0, 1, 2 come from input rows 2, 1, 0.
    const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(height) - 1 - y) * row);
    std::copy(from, from + static_cast<std::ptrdiff_t>(row), shot.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  return shot;
}

}  // namespace nibblewick::platform
