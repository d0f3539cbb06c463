// ParticleAutoDestroy.cpp
#include "effects/ParticleAutoDestroy.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

// Destroys the object once its particle system is gone, has stopped or has no living particles,
// polling from a routine that begins at each enabling.
void ParticleAutoDestroy::OnEnable() {
  particles = engine::Ref<engine::ParticleSystem>(gameObject().GetComponent<engine::ParticleSystem>());
  if (!particles) return;
  // Ends the earlier check first, so that repeated enabling leaves one running.
  StopRoutine(check_);
  check_ = StartRoutine(CheckIfAlive());
}

engine::Routine ParticleAutoDestroy::CheckIfAlive() {
  while (true) {
    co_await engine::WaitSeconds{kCheckSeconds};
    const engine::ParticleSystem* system = particles.Get();
    if (system == nullptr || !system->IsPlaying() || !system->IsAlive(true)) break;
  }
  engine().Destroy(gameObject());
}

}  // namespace nibblewick
