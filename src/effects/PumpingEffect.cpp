// PumpingEffect.cpp
#include "effects/PumpingEffect.h"

#include <cmath>

#include "engine/Engine.h"

namespace nibblewick {

// Blends the scale by the fractional part of the elapsed cycles: speed 2 at 1.75 s gives 3.5, so
// halfway.
void PumpingEffect::Update() {
  const double cycles = engine().Time().time * speed;
  const auto t = static_cast<float>(cycles - std::floor(cycles));
  transform().SetLocalScale(engine::Vector3::Lerp(scaleMin, scaleMax, t));
}

}  // namespace nibblewick
