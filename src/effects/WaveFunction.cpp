// WaveFunction.cpp
#include "effects/WaveFunction.h"

#include <cmath>

#include "engine/Engine.h"

namespace nibblewick {

// Stores the rest position once; each update adds the wave to it, not to the current position, so
// offsets never accumulate. An offset.x of 2 swings x by 1 either way.
void WaveFunction::Start() {
  InitPosition = transform().LocalPosition();
  if (randomInStart) delta += engine().GetRandom().Range(-100.0f, 100.0f);
}

void WaveFunction::Update() {
  delta += engine().Time().deltaTime;
  const engine::Vector3 wave{std::cos(delta * speed.x) * offset.x * 0.5f, std::sin(delta * speed.y) * offset.y * 0.5f,
                             0};
  transform().SetLocalPosition(InitPosition + wave);
}

}  // namespace nibblewick
