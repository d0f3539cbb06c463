// RectTransform.h: the transform of a UI element: a rectangle anchored in its parent's
// rectangle. The anchored position is the x and y of the local position (the pivot's offset from
// the anchor reference point), so position tweens and anchored-position tweens are the same.
// Units are canvas units; the canvas root's rectangle covers the screen (Canvas::SizeOn).
#pragma once

#include "engine/scene/Transform.h"

namespace nibblewick::engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Transform {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;
  std::shared_ptr<Transform> CloneTransform() const override { return std::make_shared<RectTransform>(*this); }
  std::shared_ptr<Transform> MakeChildTransform() const override { return std::make_shared<RectTransform>(); }

  Vector2 AnchoredPosition() const { return {LocalPosition().x, LocalPosition().y}; }
  void SetAnchoredPosition(Vector2 p) { SetLocalPosition({p.x, p.y, LocalPosition().z}); }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 p) { pivot_ = p; }
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  // Anchors at both corners of the parent and no size delta: fills the parent.
  void Stretch() {
    SetAnchors({0, 0}, {1, 1});
    sizeDelta_ = {0, 0};
    SetAnchoredPosition({0, 0});
  }

  // The rectangle on the canvas, with the scales of this element and its parents applied.
  Rect CanvasRect() const;
  // Canvas units per local unit of this element's children.
  float CanvasScale() const;

 private:
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
};

}  // namespace nibblewick::engine
