// SpriteRenderer.h: a 2D picture drawn in the world among the 3D scene, tinted by a colour.
// Lives on an ordinary (non-UI) object; the renderer draws it at the object's world pose.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace nibblewick::engine {

class SpriteRenderer : public PassiveComponent {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }

 private:
  Sprite sprite_;                 // empty: nothing is drawn
  Color color_ = Color::White();  // multiplies the sprite's own colour
};

}  // namespace nibblewick::engine
