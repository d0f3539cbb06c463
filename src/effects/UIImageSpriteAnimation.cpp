// UIImageSpriteAnimation.cpp: the sprite property over the picture of the UI image.
#include "effects/UIImageSpriteAnimation.h"

#include "engine/scene/GameObject.h"

namespace nibblewick {

engine::Sprite UIImageSpriteAnimation::sprite() const {
  const engine::Image* target = Target();
  return target ? target->GetSprite() : engine::Sprite{};
}

void UIImageSpriteAnimation::SetSprite(const engine::Sprite& sprite) {
  if (engine::Image* target = Target()) target->SetSprite(sprite);
}

engine::Image* UIImageSpriteAnimation::Target() const {
  return image ? image.Get() : gameObject().GetComponent<engine::Image>();
}

}  // namespace nibblewick
