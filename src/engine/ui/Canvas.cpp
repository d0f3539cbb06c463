// Canvas.cpp: stretching the reference rectangle over the screen.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/internal/StableSortInPlace.h"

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

void Canvas::ListInDrawOrder(const Engine& engine, std::vector<const Canvas*>& out) {
  out.clear();
  engine.Renderables().canvases.ForEach([&out](const Canvas& c) { out.push_back(&c); });
  StableSortInPlace(out, [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
}

void Canvas::OnEnable() { engine().Renderables().canvases.Join(*this, listSlot_); }
void Canvas::OnDisable() { engine().Renderables().canvases.Leave(listSlot_); }

}  // namespace nibblewick::engine
