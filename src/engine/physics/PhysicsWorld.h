// PhysicsWorld.h: the rigid-body integrator and the registry of active bodies and colliders.
// Owned by the Engine, which advances it once per frame in the physics phase (see Engine.h);
// it runs as many fixed 1/60 s sub-steps as the frame's scaled time allows.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/internal/Contact.h"
#include "engine/internal/ContactGenerator.h"
#include "engine/internal/SolverBody.h"
#include "engine/numbers/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

namespace nibblewick::engine {

class Collider;
class Rigidbody;

class PhysicsWorld {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;  // seconds per sub-step
  static constexpr int kMaxStepsPerFrame = 8;        // a longer frame drops the excess time
  static constexpr float kSleepSpeed = 0.03f;        // world units per second
  static constexpr float kSleepAngularSpeed = 0.1f;  // radians per second
  static constexpr float kTimeToSleep = 0.5f;        // seconds below both speeds before sleeping
  static constexpr float kContactMargin = 0.005f;    // world units looked ahead beyond the motion
  // World units below the lowest static collider at which a body counts as out of the world.
  static constexpr float kFallLimit = 1.0f;

  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Called by the engine once per frame with the frame's scaled time.
  void Update(float deltaTime);
  // One sub-step of dt seconds.
  void Simulate(float dt);

  Vector3 Gravity() const { return gravity_; }  // world units per second squared
  void SetGravity(Vector3 gravity) { gravity_ = gravity; }

  // The nearest active collider the ray enters within maxDistance. Rays starting inside a
  // collider do not hit that collider.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool hitTriggers = true) const;

  // Sub-steps simulated so far; while it stays the same, no body has moved under physics.
  std::uint64_t SimulatedSteps() const { return simulatedSteps_; }
  // Volume centre of the body's colliders now; its transform's position when it has none.
  Vector3 VolumeCentreOf(const Rigidbody& body) const;

  // Counts changes of which collider belongs to which body: a body registered or unregistered,
  // an object moved in the hierarchy. Colliders keep their body while it stays the same.
  std::uint64_t BodyLayout() const { return bodyLayout_; }
  // Called by GameObject::SetParent.
  void HierarchyChanged() { ++bodyLayout_; }

 private:
  friend class Collider;
  friend class Rigidbody;

  // Called from the components' OnEnable and OnDisable.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  bool HasMovingBody() const;
  void BuildShapes();
  void BuildBodies();
  void SetInertia(std::size_t bodyIndex);
  void IntegrateVelocities(float dt);
  void SetMargins(float dt);
  void FindContacts();
  void AddContacts(std::size_t i, std::size_t j);
  void WarmStart(Contact& c) const;
  void KeepForWarmStart();
  void IntegratePositions(float dt);
  void UpdateSleep(float dt);
  void ReturnStrays();
  void ReturnToGround(SolverBody& s, Vector3 staticMin, Vector3 staticMax);
  float GroundTopAt(float x, float z, float above) const;
  bool IsMoving(int owner) const { return owner >= 0 && solverBodies_[static_cast<std::size_t>(owner)].moving; }
  // A static collider: no body, not a trigger.
  bool IsGround(std::size_t collider) const;
  void WakeSleepersNear(const ColliderShape& shape);

  Vector3 gravity_{0, -9.81f, 0};
  double pending_ = 0;            // scaled seconds not yet simulated
  std::uint64_t bodyLayout_ = 1;  // see BodyLayout
  std::uint64_t simulatedSteps_ = 0;
  std::vector<Collider*> colliders_;  // active colliders in registration order; not owned
  std::vector<Rigidbody*> bodies_;    // active bodies in registration order; not owned
  // Per sub-step scratch, kept to avoid allocation.
  std::vector<ColliderShape> shapes_;     // parallel to colliders_
  std::vector<int> owners_;               // solver body of each collider; -1 for static ones
  std::vector<float> margins_;            // how far each collider may travel this sub-step
  std::vector<SolverBody> solverBodies_;  // parallel to bodies_
  std::vector<float> bodyVolumes_;        // parallel to bodies_: collider volume per body
  std::vector<Vector3> bodyCentres_;      // volume-weighted sum of collider centres per body
  std::vector<std::size_t> sweepOrder_;
  std::vector<ContactPoint> points_;
  std::vector<Contact> contacts_;
  std::vector<Contact> previousContacts_;  // last sub-step's, ordered by Contact::SameOrder
};

}  // namespace nibblewick::engine
