// ParticleSystem.cpp: emission by rate and bursts, simple ballistic motion, stop and clear.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

// Keeps a list of live particles, moves them every frame and adds new ones by rate and by timed
// bursts. Simulate ages the existing particles first, then advances emission, then checks whether
// a one-shot system has finished. Rate, bursts and manual Emit calls all create particles through
// SpawnOne, which enforces the maximum. Playing and emitting are separate flags, because a
// one-shot system goes on playing while its last particles die out. A copy takes only the base
// component and the settings, so it starts with its own empty draw slot.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Component(other), settings_(other.settings_) {}

void ParticleSystem::SetSettings(Settings settings) {
  auto require = [](bool ok, const char* what) {
    if (!ok) throw ArgumentError(fmt::format("particle system: {}", what));
  };
  // All checks come before the assignment, so a throw leaves the old settings in force. Written as
  // "must hold" tests, they also reject NaN.
  require(settings.duration > 0, "duration must be above 0");
  require(settings.startLifetime > 0, "start lifetime must be above 0");
  require(settings.maxParticles >= 0, "maximum particles must not be negative");
  require(settings.rateOverTime >= 0, "rate over time must not be negative");
  require(settings.startSpeed >= 0 && settings.startSize >= 0, "start speed and size must not be negative");
  for (const Burst& b : settings.bursts)
    require(b.count >= 0 && b.time >= 0, "bursts need a count and time of 0 or more");
  settings_ = std::move(settings);
  if (particles_.size() > static_cast<std::size_t>(settings_.maxParticles)) {
    particles_.resize(static_cast<std::size_t>(settings_.maxParticles));
  }
}

template <class Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn&& fn) {
  fn(*this);
  if (!withChildren) return;
  // Without a list: a termite starts and stops its dust every time it takes a bite.
  gameObject().ForEachComponentInChildren<ParticleSystem>([this, &fn](ParticleSystem& child) {
    if (&child != this) fn(child);
  });
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) {
    // A system still playing keeps its cycle, and that includes a one-shot that has stopped
    // emitting but has live particles. Each child decides this for itself.
    if (s.playing_) return;
    s.playing_ = s.emitting_ = true;
    s.cycleTime_ = 0;
    s.emissionDebt_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEachSystem(withChildren, [behavior](ParticleSystem& s) {
    // Particles that are kept still age and move, since Simulate calls Age whether or not the
    // system plays.
    s.playing_ = s.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) s.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem& s) { return s.IsEmitting() || !s.particles_.empty(); };
  if (alive(*this)) return true;
  if (!withChildren) return false;
  const auto systems = gameObject().GetComponentsInChildren<ParticleSystem>();
  return std::any_of(systems.begin(), systems.end(), [&](const ParticleSystem* s) { return alive(*s); });
}

// The buffer receives copies; changes to them take effect only through SetParticles.
int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
  const std::size_t n = std::min(buffer.size(), particles_.size());
  std::copy_n(particles_.begin(), n, buffer.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  const std::size_t n = std::min(particles.size(), static_cast<std::size_t>(settings_.maxParticles));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::Simulate(float dt) {
  // Aging comes before emission, so a particle born in this step keeps its full lifetime and stays
  // at its birth position until the next one.
  Age(dt);
  if (IsEmitting()) AdvanceEmission(dt);
  // A finished one-shot system counts as playing until its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float dt) {
  const Vector3 gravity = engine().Physics().Gravity() * settings_.gravityModifier;
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    // Velocity is updated before position, so the move already uses the new speed: from rest, with
    // gravity -10 and dt 0.1, velocity becomes -1 and the particle moves -0.1.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::AdvanceEmission(float dt) {
  // The fraction carries over between frames. At rate 10 and dt 0.016 each frame adds 0.16; the
  // seventh reaches 1.12, emits one particle and keeps 0.12.
  emissionDebt_ += settings_.rateOverTime * dt;
  const float whole = std::floor(emissionDebt_);
  emissionDebt_ -= whole;
  Emit(static_cast<int>(whole));
  const float from = cycleTime_;
  cycleTime_ += dt;
  if (cycleTime_ < settings_.duration) {
    FireBursts(from, cycleTime_);
    return;
  }
  FireBursts(from, settings_.duration);
  if (!settings_.looping) {
    // playing_ stays true here; Simulate clears it once no particles are left.
    emitting_ = false;
    return;
  }
  // Time past the end carries into the next cycle. With duration 5, time 4.9 and dt 0.3, bursts in
  // [4.9, 5) fire first, then those in [0, 0.2).
  cycleTime_ = std::fmod(cycleTime_ - settings_.duration, settings_.duration);
  FireBursts(0, cycleTime_);
}

// Bursts whose time lies in [from, to); a burst at 0 fires in a cycle's first simulation.
void ParticleSystem::FireBursts(float from, float to) {
  for (const Burst& b : settings_.bursts) {
    // The half-open interval makes a burst on a frame boundary fire once, not twice. A burst at or
    // after the duration does not fire.
    if (b.time >= from && b.time < to) Emit(b.count);
  }
}

// Uniform over the spherical cap of the cone, so a wide cone does not crowd its axis.
void ParticleSystem::SpawnOne() {
  // Returning before any draw means a full system takes nothing from the shared random sequence.
  if (particles_.size() >= static_cast<std::size_t>(settings_.maxParticles)) return;
  Random& random = engine().GetRandom();
  const float cosMax = std::cos(std::clamp(settings_.coneAngle, 0.0f, 180.0f) * kDegToRad);
  // The cosine is drawn evenly between cosMax and 1; a cone angle of 60 degrees gives 0.5 to 1.
  const float cosTheta = 1 - random.Value() * (1 - cosMax);
  // The max keeps a rounding error from putting a negative number under the root.
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = random.Range(0.0f, 2 * kPi);
  const Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
  Particle p;
  p.position = transform().Position();
  p.velocity = transform().Rotation() * local * settings_.startSpeed;
  p.startLifetime = p.remainingLifetime = settings_.startLifetime;
  p.size = settings_.startSize;
  p.color = settings_.startColor;
  particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
  engine().Renderables().particleSystems.Join(*this, drawSlot_);
  // Children are left out because each one applies its own playOnAwake when it is enabled.
  if (settings_.playOnAwake) Play(false);
}

// An inactive system shows nothing, so it keeps nothing either.
void ParticleSystem::OnDisable() {
  Stop(false, StopBehavior::StopEmittingAndClear);
  engine().Renderables().particleSystems.Leave(drawSlot_);
}

void ParticleSystem::LateUpdate() { Simulate(engine().Time().deltaTime); }

}  // namespace nibblewick::engine
