// PumpingEffect.h: a saw-tooth pumping of the local scale, from scaleMin up to scaleMax and
// snapping back, `speed` times per second of the game clock. Runs in the update phase.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class PumpingEffect : public engine::Component {
 public:
  PumpingEffect() = default;
  PumpingEffect(const PumpingEffect&) = default;

  float speed = 1;  // cycles per second
  engine::Vector3 scaleMin = engine::Vector3::One();
  engine::Vector3 scaleMax = engine::Vector3::One();

 protected:
  void Update() override;
};

}  // namespace nibblewick
