// SpriteRenderer.h: a 2D picture in the world among the 3D scene, tinted by a colour, on an
// ordinary (non-UI) object. NOTE: the window's world renderer does not draw it yet (it draws
// mesh shapes and particles); the sprite effects set and read it.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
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
