// Canvas.cpp: fitting the reference rectangle to the screen.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/internal/StableSortInPlace.h"

namespace nibblewick::engine {
namespace {

struct Fit {
  float scale;   // screen pixels per canvas unit
  Vector2 offset;  // screen pixel of the canvas origin (lower-left)
};

Fit FitTo(Vector2 reference, Vector2 screen) {
  const float scale = std::min(screen.x / reference.x, screen.y / reference.y);
  return {scale, {(screen.x - reference.x * scale) / 2, (screen.y - reference.y * scale) / 2}};
}

}  // namespace

// Screen pixels count from the top-left corner downwards; canvas units from the lower-left upwards.
Vector2 Canvas::ScreenToCanvas(Vector2 screenPixel, Vector2 screenSize) const {
  const Fit fit = FitTo(referenceSize_, screenSize);
  return {(screenPixel.x - fit.offset.x) / fit.scale, (screenSize.y - screenPixel.y - fit.offset.y) / fit.scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const {
  const Fit fit = FitTo(referenceSize_, screenSize);
  return {canvasPoint.x * fit.scale + fit.offset.x, screenSize.y - (canvasPoint.y * fit.scale + fit.offset.y)};
}

void Canvas::ListInDrawOrder(const Engine& engine, std::vector<const Canvas*>& out) {
  out.clear();
  engine.Renderables().canvases.ForEach([&out](const Canvas& c) { out.push_back(&c); });
  StableSortInPlace(out, [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
}

void Canvas::OnEnable() { engine().Renderables().canvases.Join(*this, listSlot_); }
void Canvas::OnDisable() { engine().Renderables().canvases.Leave(listSlot_); }

}  // namespace nibblewick::engine
