// Rigidbody.cpp: settings, forces and sleep state; the world does the integration.
#include "engine/physics/Rigidbody.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

// Holds a body's settings and velocities and collects pushes for PhysicsWorld, which reads them as
// a friend and registers the body while it is enabled. Forces, torques and angular impulses add up
// until the next sub-step; a linear impulse changes the velocity at once. Changes to motion wake
// the body, while mass, drag and the spin limit leave a sleeper asleep. A copy starts with no
// velocity, pending pushes or solver index.
Rigidbody::Rigidbody(const Rigidbody& other)
    : PassiveComponent(other),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      centerOfMass_(other.centerOfMass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      maxAngularVelocity_(other.maxAngularVelocity_) {}

namespace {

float RequireNonNegative(float value, const char* what) {
  // Written as a negated comparison so that NaN is refused too; zero passes.
  if (!(value >= 0)) throw ArgumentError(fmt::format("{} must not be negative, got {}", what, value));
  return value;
}

}  // namespace

void Rigidbody::SetMass(float mass) {
  // Zero is refused because AddForce divides by the mass.
  if (!(mass > 0)) throw ArgumentError(fmt::format("mass must be above 0, got {}", mass));
  mass_ = mass;
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  // Both velocities are cleared on each call, even when the flag keeps its value.
  velocity_ = angularVelocity_ = Vector3::Zero();
  WakeUp();
}

Vector3 Rigidbody::CenterOfMass() const { return transform().InverseTransformPoint(WorldCenterOfMass()); }

void Rigidbody::SetCenterOfMass(Vector3 local) {
  centerOfMass_ = local;
  WakeUp();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
  if (centerOfMass_) return transform().TransformPoint(*centerOfMass_);
  return engine().Physics().VolumeCentreOf(*this);
}

void Rigidbody::SetVelocity(Vector3 v) {
  velocity_ = v;
  WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  angularVelocity_ = w;
  WakeUp();
}

void Rigidbody::SetDrag(float drag) { drag_ = RequireNonNegative(drag, "drag"); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = RequireNonNegative(drag, "angular drag"); }
void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = RequireNonNegative(radiansPerSecond, "maximum angular velocity");
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (mode == ForceMode::Impulse) {
    // An impulse of 6 on a mass of 2 adds 3 units per second here, whereas angular impulses wait
    // for the inertia at the next sub-step.
    velocity_ += force / mass_;
  } else {
    force_ += force;
  }
  WakeUp();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  (mode == ForceMode::Impulse ? angularImpulse_ : torque_) += torque;
  WakeUp();
}

void Rigidbody::Sleep() {
  sleeping_ = true;
  // Assigned directly, since SetVelocity and SetAngularVelocity would wake the body again.
  velocity_ = angularVelocity_ = Vector3::Zero();
  force_ = torque_ = angularImpulse_ = Vector3::Zero();
}

void Rigidbody::WakeUp() {
  sleeping_ = false;
  stillTime_ = 0;
}

void Rigidbody::OnEnable() { engine().Physics().Register(*this); }
void Rigidbody::OnDisable() { engine().Physics().Unregister(*this); }

}  // namespace nibblewick::engine
