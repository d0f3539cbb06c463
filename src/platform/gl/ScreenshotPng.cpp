// ScreenshotPng.cpp: PNG encoding of frame pictures (stb_image_write's implementation lives here).
// Apart from the read-back, so a host that only writes pictures does not pull in GL.
#include "platform/gl/Screenshot.h"

#include <cstddef>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace nibblewick::platform {

bool WritePng(const engine::FrameImage& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    return false;
  }
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace nibblewick::platform
