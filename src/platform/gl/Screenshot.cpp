// Screenshot.cpp: read-back and PNG encoding (stb_image_write's implementation lives here).
#include "platform/gl/Screenshot.h"

#include <algorithm>
#include <cstddef>

#include "platform/gl/GlApi.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace nibblewick::platform {

engine::FrameImage ReadFramebuffer(engine::DrawableSize size) {
  const int width = size.width, height = size.height;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The window is opaque whatever its alpha channel holds after blending.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return FromBottomUpRows(width, height, pixels);
}

engine::FrameImage FromBottomUpRows(int width, int height, const std::vector<std::uint8_t>& bottomUp) {
  engine::FrameImage shot{width, height, std::vector<std::uint8_t>(bottomUp.size())};
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(height) - 1 - y) * row);
    std::copy(from, from + static_cast<std::ptrdiff_t>(row), shot.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  return shot;
}

bool WritePng(const engine::FrameImage& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    return false;
  }
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace nibblewick::platform
