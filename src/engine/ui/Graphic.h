// Graphic.h: base of the visible UI widgets (images and texts): a colour and whether it takes
// pointer hits. Lives on an object with a RectTransform.
#pragma once

#include <cstdint>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class RectTransform;

class Graphic : public PassiveComponent {
 public:
  // The concrete widget, so that drawing picks it without a chain of casts.
  enum class Kind : std::uint8_t { Image = 0, Text = 1 };

  Kind GetKind() const { return kind_; }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // The element's rect transform; every graphic sits on a UI object.
  RectTransform& Rect() const;

 protected:
  explicit Graphic(Kind kind) : kind_(kind) {}
  Graphic(const Graphic&) = default;

 private:
  Kind kind_;
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace nibblewick::engine
