// Screenshot.h: pictures of drawn frames: read back from the current GL context's back buffer
// (after drawing, before the buffers are swapped) and written as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frontend/DrawableSize.h"
#include "engine/frontend/FrameImage.h"

namespace nibblewick::platform {

// The back buffer of the current GL context, size pixels from its bottom-left corner.
engine::FrameImage ReadFramebuffer(engine::DrawableSize size);
// Rows as GL returns them (bottom first), turned into rows from the top.
engine::FrameImage FromBottomUpRows(int width, int height, const std::vector<std::uint8_t>& bottomUp);
// False when the picture is empty or the file cannot be written.
bool WritePng(const engine::FrameImage& image, const std::string& path);

}  // namespace nibblewick::platform
