// Particle.h: one live particle of a ParticleSystem, as GetParticles hands it out and
// SetParticles takes it back. World space throughout.
#pragma once

#include "engine/numbers/Math.h"

namespace nibblewick::engine {

struct Particle {
  Vector3 position;             // world
  Vector3 velocity;             // world units per second
  float startLifetime = 0;      // seconds it was given at birth
  float remainingLifetime = 0;  // seconds left; at 0 or below it dies in the next simulation
  float size = 1;               // world units
  Color color;
};

}  // namespace nibblewick::engine
