// RectTransform.cpp: rectangle layout through the parent chain.
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace nibblewick::engine {
namespace {

// Rectangles are worked out on demand and not cached: CanvasRect and CanvasScale climb through
// RectParent to an element that has a Canvas or no RectTransform parent, then apply anchors, sizes
// and scales on the way back.
const RectTransform* RectParent(const RectTransform& rt) {
  const Transform* parent = rt.Parent();
  return dynamic_cast<const RectTransform*>(parent);
}

}  // namespace

float RectTransform::CanvasScale() const {
  const RectTransform* parent = RectParent(*this);
  // A Canvas restarts the product at 1; below it, x scales of 2 and 0.5 give 1.
  const float inherited =
      parent != nullptr && gameObject().GetComponent<Canvas>() == nullptr ? parent->CanvasScale() : 1.0f;
  return inherited * LocalScale().x;
}

Rect RectTransform::CanvasRect() const {
  const RectTransform* parent = RectParent(*this);
  if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas != nullptr || parent == nullptr) {
    const Vector2 size = canvas != nullptr ? canvas->SizeOn(gameObject().GetEngine().GetScreen().Size()) : sizeDelta_;
    return {0, 0, size.x, size.y};
  }
  const Rect p = parent->CanvasRect();
  const float unit = parent->CanvasScale();
  const Vector2 boxMin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  const Vector2 boxSize{(anchorMax_.x - anchorMin_.x) * p.width, (anchorMax_.y - anchorMin_.y) * p.height};
  const Vector2 scale{LocalScale().x, LocalScale().y};
  // A parent 400 wide, anchors 0.25 to 0.75, size delta 20, unit 1 and scale 2 give (20 + 200) * 2
  // = 440.
  const Vector2 size{(sizeDelta_.x * unit + boxSize.x) * scale.x, (sizeDelta_.y * unit + boxSize.y) * scale.y};
  const Vector2 pivotPoint =
      Vector2{boxMin.x + pivot_.x * boxSize.x, boxMin.y + pivot_.y * boxSize.y} + AnchoredPosition() * unit;
  // Scaling grows the rectangle about its pivot, which stays put.
  return {pivotPoint.x - pivot_.x * size.x, pivotPoint.y - pivot_.y * size.y, size.x, size.y};
}

}  // namespace nibblewick::engine
