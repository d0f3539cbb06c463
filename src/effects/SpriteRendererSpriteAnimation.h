// SpriteRendererSpriteAnimation.h: shows a sprite animator's frames on a 2D sprite renderer of the same object.
#pragma once

#include "effects/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick {

class SpriteRendererSpriteAnimation : public SpriteAnimator::ISpriteSetter {
 public:
  SpriteRendererSpriteAnimation() = default;
  SpriteRendererSpriteAnimation(const SpriteRendererSpriteAnimation&) = default;

  // The picture of the sprite renderer; empty when there is none.
  engine::Sprite sprite() const override;
  void SetSprite(const engine::Sprite& sprite) override;

  // The sprite renderer showing the frames; when not set, the first one of this object.
  engine::Ref<engine::SpriteRenderer> image;

 protected:
  void VisitRefs(engine::RefVisitor& visit) override { visit(image); }

 private:
  engine::SpriteRenderer* Target() const;
};

}  // namespace nibblewick
