// ParticleSystem.h: emits particles from its transform into a cone around its forward axis and
// moves them under gravity until their lifetime runs out. Particles live in world space.
// Simulates in LateUpdate, after the frame's movement; every random draw uses engine.GetRandom().
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class ParticleSystem : public Component {
 public:
  enum class StopBehavior : std::uint8_t {
    StopEmittingAndClear = 0,  // live particles vanish at once
    StopEmitting = 1,          // live particles die out over their remaining lifetime
  };

  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 0;   // particles emitted at once
  };

  // Authored values.
  struct Settings {
    float duration = 5;       // seconds of one emission cycle
    bool looping = true;      // start a new cycle when one ends; otherwise stop emitting
    bool playOnAwake = true;  // play each time the component becomes active and enabled
    float startLifetime = 5;  // seconds
    float startSpeed = 5;     // world units per second
    float startSize = 1;      // world units
    Color startColor = Color::White();
    int maxParticles = 1000;    // emission beyond this many live particles is dropped
    float gravityModifier = 0;  // multiple of the physics world's gravity
    float rateOverTime = 10;    // particles per second while emitting
    std::vector<Burst> bursts;
    float coneAngle = 25;  // degrees between forward and the widest emission direction
  };

  ParticleSystem() = default;
  // Settings given at creation are in force before OnEnable decides on playOnAwake.
  explicit ParticleSystem(Settings settings) { SetSettings(std::move(settings)); }
  // A copy takes the settings; it holds no particles and plays only if playOnAwake says so.
  ParticleSystem(const ParticleSystem& other);

  const Settings& GetSettings() const { return settings_; }
  // Throws ArgumentError for a non-positive duration or lifetime, or negative counts, rates,
  // speeds or sizes. Live particles beyond the new maximum are dropped.
  void SetSettings(Settings settings);
  float StartLifetime() const { return settings_.startLifetime; }
  int MaxParticles() const { return settings_.maxParticles; }

  // Starts a new cycle unless already playing. With children, also the active systems below.
  void Play(bool withChildren = true);
  // Stops emitting; IsPlaying() is false from now on.
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  // Removes the live particles; playing goes on.
  void Clear(bool withChildren = true);
  // Emits count particles at once (up to the maximum), playing or not.
  void Emit(int count);

  // Play was called and neither Stop nor the end of a non-looping cycle with its last particle
  // has come since.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  // Still emitting or has live particles; with children, also the active systems below.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // Copies up to buffer.size() live particles into buffer; returns how many.
  int GetParticles(std::span<Particle> buffer) const;
  // Replaces the live particles with these (up to the maximum).
  void SetParticles(std::span<const Particle> particles);

  // Ages, moves and emits over dt seconds; LateUpdate calls it with the frame time.
  void Simulate(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  template <class Fn>
  void ForEachSystem(bool withChildren, Fn&& fn);
  void Age(float dt);
  void AdvanceEmission(float dt);
  void FireBursts(float from, float to);
  void SpawnOne();

  Settings settings_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;     // seconds into the current cycle
  float emissionDebt_ = 0;  // fraction of a particle owed by the rate
  ListSlot drawSlot_;       // place in the engine's list of drawn systems
};

}  // namespace nibblewick::engine
