// SafeArea.cpp: pixels of inset to the element's local units.
#include "engine/ui/SafeArea.h"

#include <algorithm>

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

}  // namespace

void SafeArea::Fit() {
  auto* self = dynamic_cast<RectTransform*>(&transform());
  const auto* parent = self != nullptr ? dynamic_cast<const RectTransform*>(self->Parent()) : nullptr;
  const Canvas* canvas = self != nullptr ? CanvasAbove(*self) : nullptr;
  if (parent == nullptr || canvas == nullptr) return;
  const Screen& screen = engine().GetScreen();
  const Vector2 size = screen.Size();
  const float pixelsPerUnit = canvas->CanvasToScreen({1, 0}, size).x - canvas->CanvasToScreen({0, 0}, size).x;
  float top = std::max(screen.safeInsets.top, 0.0f), bottom = std::max(screen.safeInsets.bottom, 0.0f);
  if (top + bottom > size.y && top + bottom > 0) {
    const float shrink = size.y / (top + bottom);
    top *= shrink;
    bottom *= shrink;
  }
  const float toLocal = 1 / (pixelsPerUnit * parent->CanvasScale());
  self->SetAnchors({0, 0}, {1, 1});
  self->SetSizeDelta({0, -(top + bottom) * toLocal});
  // The rectangle's lower edge lands at the bottom inset whatever the element's pivot.
  self->SetAnchoredPosition({0, (bottom - self->Pivot().y * (top + bottom)) * toLocal});
}

}  // namespace nibblewick::engine
