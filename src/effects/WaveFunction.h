// WaveFunction.h: bobs or circles its object about its start position: x follows a cosine and y
// a sine of the wave time, each by half its offset; z stays. Update phase.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class WaveFunction : public engine::Component {
 public:
  WaveFunction() = default;
  WaveFunction(const WaveFunction& other)
      : Component(other), speed(other.speed), offset(other.offset), randomInStart(other.randomInStart) {}

  engine::Vector2 speed{1, 1};   // radians per second of the x and y waves
  engine::Vector2 offset{1, 1};  // full swing of the x and y waves, local units
  bool randomInStart = false;    // start at a random wave time, out of phase with its neighbours

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 InitPosition;  // local position at the first start
  float delta = 0;               // wave time, seconds
};

}  // namespace nibblewick
