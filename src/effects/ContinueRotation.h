// ContinueRotation.h: an endless rotation about the local axes at `speed` degrees per second,
// optionally starting from a random turn (at the first start, at each enabling). Update phase.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class ContinueRotation : public engine::Component {
 public:
  ContinueRotation() = default;
  ContinueRotation(const ContinueRotation&) = default;

  engine::Vector3 speed = engine::Vector3::One();  // degrees per second about local x, y, z
  bool randomInStart = false;
  bool randomOnEnable = false;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Rotates by speed times a random factor in [-10, 10].
  void RandomTurn();
  void Rotate(engine::Vector3 degrees);
};

}  // namespace nibblewick
