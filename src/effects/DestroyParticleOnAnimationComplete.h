// DestroyParticleOnAnimationComplete.h: a one-shot flip-book on the sprite renderer of its
// object, 0.05 s per picture from its first start; optionally removes the object afterwards.
#pragma once

#include <vector>

#include "engine/flow/Routine.h"
#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace nibblewick {

class DestroyParticleOnAnimationComplete : public engine::Component {
 public:
  DestroyParticleOnAnimationComplete() = default;
  DestroyParticleOnAnimationComplete(const DestroyParticleOnAnimationComplete&) = default;

  static constexpr float kFrameSeconds = 0.05f;

  std::vector<engine::Sprite> sprites;  // authored, shown in order
  bool destroyAuto = false;             // remove the object after the last picture

  // Tints the sprite renderer of this object.
  void SetColor(engine::Color color);

 protected:
  void Start() override;

 private:
  engine::Routine PlayOnce();
};

}  // namespace nibblewick
