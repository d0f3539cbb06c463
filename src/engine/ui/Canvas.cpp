// Canvas.cpp: stretching the reference rectangle over the screen.
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace nibblewick::engine {
namespace {

// Screen pixels per canvas unit: the reference rectangle just fits, and the canvas grows along
// the screen's longer side (relative to the reference shape) to cover it.
float PixelsPerUnit(Vector2 reference, Vector2 screen) {
  const float scale = std::min(screen.x / reference.x, screen.y / reference.y);
  return scale > 0 ? scale : 1.0f;
}

}  // namespace

Vector2 Canvas::SizeOn(Vector2 screenSize) const {
  const float scale = PixelsPerUnit(referenceSize_, screenSize);
  return {std::max(referenceSize_.x, screenSize.x / scale), std::max(referenceSize_.y, screenSize.y / scale)};
}

// Screen pixels count from the top-left corner downwards; canvas units from the lower-left upwards.
Vector2 Canvas::ScreenToCanvas(Vector2 screenPixel, Vector2 screenSize) const {
  const float scale = PixelsPerUnit(referenceSize_, screenSize);
  return {screenPixel.x / scale, (screenSize.y - screenPixel.y) / scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const {
  const float scale = PixelsPerUnit(referenceSize_, screenSize);
  return {canvasPoint.x * scale, screenSize.y - canvasPoint.y * scale};
}

}  // namespace nibblewick::engine
