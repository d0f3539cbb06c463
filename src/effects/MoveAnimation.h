// MoveAnimation.h: a sideways sway: each frame the local x moves by sin(game clock x speed) x
// offset. The step is per frame, so the amplitude follows the frame rate. Update phase.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick {

class MoveAnimation : public engine::Component {
 public:
  MoveAnimation() = default;
  MoveAnimation(const MoveAnimation&) = default;

  float speed = 1;   // radians per second of the game clock
  float offset = 0;  // local units per frame at the peak

 protected:
  void Update() override;
};

}  // namespace nibblewick
