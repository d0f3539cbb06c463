// SpriteRendererSpriteAnimation.cpp: the sprite property over the picture of the sprite renderer.
#include "effects/SpriteRendererSpriteAnimation.h"

#include "engine/scene/GameObject.h"

namespace nibblewick {

engine::Sprite SpriteRendererSpriteAnimation::sprite() const {
  const engine::SpriteRenderer* target = Target();
  return target ? target->GetSprite() : engine::Sprite{};
}

void SpriteRendererSpriteAnimation::SetSprite(const engine::Sprite& sprite) {
  if (engine::SpriteRenderer* target = Target()) target->SetSprite(sprite);
}

engine::SpriteRenderer* SpriteRendererSpriteAnimation::Target() const {
  return image ? image.Get() : gameObject().GetComponent<engine::SpriteRenderer>();
}

}  // namespace nibblewick
