// PSAnim.cpp
#include "effects/PSAnim.h"

#include <span>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

// Plays a particle system and, after a delay, draws its living particles towards a target. The
// StartPull routine prepares the buffer and sets IsStart; Update moves the particles while that
// flag is set and clears it once sTime reaches psTime.
void PSAnim::Play() { StartRoutine(StartPull()); }

engine::Routine PSAnim::StartPull() {
  ps = engine::Ref<engine::ParticleSystem>(gameObject().GetComponent<engine::ParticleSystem>());
  if (!ps) co_return;
  psTime = ps->StartLifetime();
  sTime = 0;
  ps->Play();
  co_await engine::WaitSeconds{delay};
  if (!ps) co_return;
  IsStart = true;
  m_Particles.resize(static_cast<std::size_t>(ps->MaxParticles()));
}

void PSAnim::Update() {
  if (!IsStart) return;
  engine::ParticleSystem* system = ps.Get();
  const float dt = engine().Time().deltaTime;
  if (system != nullptr && target) {
    numParticlesAlive = system->GetParticles(m_Particles);
    const engine::Vector3 goal = target->Position();
    // Only the front of the buffer was filled this frame; the rest may hold old particles.
    const auto alive = std::span(m_Particles).first(static_cast<std::size_t>(numParticlesAlive));
    for (engine::Particle& p : alive) p.position = engine::Vector3::MoveTowards(p.position, goal, speed * dt);
    system->SetParticles(alive);
  }
  // Counts even without a system or target, so the pull still ends.
  sTime += dt;
  if (sTime >= psTime) IsStart = false;
}

}  // namespace nibblewick
