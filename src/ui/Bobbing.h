// Bobbing.h: keeps a UI element gently rising and sinking about its place, to draw the eye (the
// tutorial's hint over the button to press). A component of the element; its place is where it
// is when the component wakes, and it goes back there when the element hides.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class Bobbing : public engine::Component {
 public:
  Bobbing() = default;
  Bobbing(const Bobbing&) = default;

  float height = 12;    // canvas units above and below the place
  float period = 1.2f;  // seconds of one rise and fall, in real time

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Vector2 place_;
  double startTime_ = 0;  // unscaled seconds
};

}  // namespace nibblewick
