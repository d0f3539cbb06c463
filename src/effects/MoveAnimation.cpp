// MoveAnimation.cpp
#include "effects/MoveAnimation.h"

#include <cmath>

#include "engine/Engine.h"

namespace nibblewick {

// Adds a sine step to the current local x, so steps accumulate and moves by other code are kept.
void MoveAnimation::Update() {
  engine::Vector3 p = transform().LocalPosition();
  p.x += static_cast<float>(std::sin(engine().Time().time * speed)) * offset;
  transform().SetLocalPosition(p);
}

}  // namespace nibblewick
