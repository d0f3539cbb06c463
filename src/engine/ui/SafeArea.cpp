// SafeArea.cpp: pixels of inset to the element's local units.
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {
namespace {

const Canvas* CanvasAbove(const Transform& t) {
  for (const Transform* at = &t; at != nullptr; at = at->Parent()) {
    if (const Canvas* canvas = at->gameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

// Top and bottom insets, in pixels; insets together taller than the screen shrink in proportion.
std::pair<float, float> InsetPixels(const Screen& screen) {
  float top = std::max(screen.safeInsets.top, 0.0f), bottom = std::max(screen.safeInsets.bottom, 0.0f);
  const float height = screen.Size().y;
  if (top + bottom > height && top + bottom > 0) {
    const float shrink = height / (top + bottom);
    top *= shrink;
    bottom *= shrink;
  }
  return {top, bottom};
}

}  // namespace

void SafeArea::Fit() {
  auto* self = dynamic_cast<RectTransform*>(&transform());
  const auto* parent = self != nullptr ? dynamic_cast<const RectTransform*>(self->Parent()) : nullptr;
  const Canvas* canvas = self != nullptr ? CanvasAbove(*self) : nullptr;
  if (parent == nullptr || canvas == nullptr) return;
  const Screen& screen = engine().GetScreen();
  const Vector2 size = screen.Size();
  const float pixelsPerUnit = canvas->CanvasToScreen({1, 0}, size).x - canvas->CanvasToScreen({0, 0}, size).x;
  const auto [top, bottom] = InsetPixels(screen);
  // Pixels the rectangle keeps clear of the parent's lower and upper edges; negative reaches out.
  float lower = bottom, upper = top;
  if (reach == Reach::UnderTop) {
    lower = 0;
    upper = -top;
  } else if (reach == Reach::UnderBottom) {
    lower = -bottom;
    upper = 0;
  }
  const float toLocal = 1 / (pixelsPerUnit * parent->CanvasScale());
  self->SetAnchors({0, 0}, {1, 1});
  self->SetSizeDelta({0, -(lower + upper) * toLocal});
  // The rectangle's lower edge lands where it should whatever the element's pivot.
  self->SetAnchoredPosition({0, (lower - self->Pivot().y * (lower + upper)) * toLocal});
}

}  // namespace nibblewick::engine
