// ParticleAutoDestroy.h: removes its object once the particle system on it has died out
// (stopped, or no live particles left in it or its children). Checks every 0.1 s from each
// enabling; an object without a particle system is left alone.
#pragma once

#include "engine/flow/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class ParticleAutoDestroy : public engine::Component {
 public:
  ParticleAutoDestroy() = default;
  ParticleAutoDestroy(const ParticleAutoDestroy& other) : Component(other) {}

  static constexpr float kCheckSeconds = 0.1f;

  engine::Ref<engine::ParticleSystem> particles;

 protected:
  void OnEnable() override;

 private:
  engine::Routine CheckIfAlive();

  engine::RoutineHandle check_;
};

}  // namespace nibblewick
