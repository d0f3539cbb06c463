// PSAnim.h: pulls the particles of the particle system on its object towards a target, for as
// long as the system's start lifetime, once per Play(). Pulls in the update phase.
#pragma once

#include <vector>

#include "engine/flow/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class PSAnim : public engine::Component {
 public:
  PSAnim() = default;
  PSAnim(const PSAnim& other) : Component(other), target(other.target), speed(other.speed), delay(other.delay) {}

  engine::Ref<engine::ParticleSystem> ps;     // found on this object by Play()
  std::vector<engine::Particle> m_Particles;  // sized to the system's maximum when the pull starts
  engine::Ref<engine::Transform> target;      // authored: where the particles fly to
  float speed = 5;                            // world units per second
  int numParticlesAlive = 0;
  float delay = 0;       // seconds between Play() and the pull
  bool IsStart = false;  // pulling
  float psTime = 0;      // seconds to pull: the system's start lifetime
  float sTime = 0;       // seconds pulled so far

  // Plays the system and, after delay seconds, pulls its particles to target.
  void Play();

 protected:
  void Update() override;
  void VisitRefs(engine::RefVisitor& visit) override { visit(target); }

 private:
  engine::Routine StartPull();
};

}  // namespace nibblewick
