// Pimple.h: one spot on the person's skin where insects bite. Its first child (PimpleGO) is the
// red swelling, hidden until a bite makes it grow. A component of the person's scene.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class Pimple : public engine::Component {
 public:
  Pimple() = default;
  Pimple(const Pimple&) = default;

  static constexpr float kGrowSeconds = 1;
  static constexpr float kMinSwell = 1;  // uniform scale factors of a grown swelling
  static constexpr float kMaxSwell = 1.75f;

  engine::Ref<engine::GameObject> PimpleGO;  // the swelling: the first child, found at Awake

  // Shows the swelling from nothing and grows it to a random size in [1, 1.75] over 1 s.
  void SetPimple();

 protected:
  void Awake() override;
};

}  // namespace nibblewick
