// Rigidbody.h: puts a game object under the physics world's control: gravity, forces, contacts
// with colliders, sleeping when at rest. Its colliders are the active colliders on its object and
// below whose nearest Rigidbody up the hierarchy is this one. Simulated in the physics phase.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class PhysicsWorld;

enum class ForceMode : std::uint8_t {
  Force = 0,    // newtons, spread over the next sub-step
  Impulse = 1,  // newton-seconds, applied at once
};

class Rigidbody : public PassiveComponent {
 public:
  Rigidbody() = default;
  // A copy takes the settings; it starts at rest and awake.
  Rigidbody(const Rigidbody& other);

  float Mass() const { return mass_; }
  // Kilograms; must be above 0.
  void SetMass(float mass);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool IsKinematic() const { return isKinematic_; }
  // A kinematic body is moved only by its transform and pushes dynamic bodies without being
  // pushed; turning it off lets the body fall from where it stands.
  void SetIsKinematic(bool kinematic);

  // Local point (in this transform's space) the body turns about; by default the volume centre
  // of its colliders, until SetCenterOfMass is called.
  Vector3 CenterOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass() { centerOfMass_.reset(); }
  Vector3 WorldCenterOfMass() const;

  Vector3 Velocity() const { return velocity_; }  // world units per second
  void SetVelocity(Vector3 v);
  Vector3 AngularVelocity() const { return angularVelocity_; }  // radians per second, world axes
  void SetAngularVelocity(Vector3 w);
  float Drag() const { return drag_; }  // per second; 0 is none
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float MaxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  // Pushes through the centre of mass; wakes the body.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // A sleeping body stays where it is until something wakes it: a force, a velocity, a kinematic
  // change, a fast body hitting it, or a collider near it going away.
  bool IsSleeping() const { return sleeping_; }
  void Sleep();
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  float mass_ = 1;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  std::optional<Vector3> centerOfMass_;  // local; empty: the colliders' volume centre
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 50;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 force_;           // accumulated for the next sub-step, newtons
  Vector3 torque_;          // newton-metres
  Vector3 angularImpulse_;  // applied through the inertia at the next sub-step
  bool sleeping_ = false;
  float stillTime_ = 0;   // seconds the body has moved slower than the sleep thresholds
  int solverIndex_ = -1;  // index in the world's body list while registered
};

}  // namespace nibblewick::engine
