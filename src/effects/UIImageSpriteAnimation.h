// UIImageSpriteAnimation.h: shows a sprite animator's frames on a UI image of the same object.
#pragma once

#include "effects/SpriteAnimator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/ui/Image.h"

namespace nibblewick {

class UIImageSpriteAnimation : public SpriteAnimator::ISpriteSetter {
 public:
  UIImageSpriteAnimation() = default;
  UIImageSpriteAnimation(const UIImageSpriteAnimation&) = default;

  // The picture of the UI image; empty when there is none.
  engine::Sprite sprite() const override;
  void SetSprite(const engine::Sprite& sprite) override;

  // The UI image showing the frames; when not set, the first one of this object.
  engine::Ref<engine::Image> image;

 protected:
  void VisitRefs(engine::RefVisitor& visit) override { visit(image); }

 private:
  engine::Image* Target() const;
};

}  // namespace nibblewick
