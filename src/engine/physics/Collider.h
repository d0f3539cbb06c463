// Collider.h: base of the shapes the physics world collides and ray casts hit. A collider
// without a Rigidbody up its hierarchy is static (floors, walls, the parts of furniture).
// Registered with the physics world while active and enabled: a disabled collider is not hit.
#pragma once

#include <cstdint>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class Rigidbody;

class Collider : public PassiveComponent {
 public:
  // A trigger is hit by ray casts but never pushes or is pushed.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // Coulomb friction coefficient; a contact uses the average of its two colliders'.
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  // 0 keeps no bounce, 1 bounces back at full speed; a contact uses the average.
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The nearest Rigidbody on this object or up the hierarchy; null for a static collider. The
  // answer is kept until the physics world's body layout changes.
  Rigidbody* AttachedRigidbody() const;
  // The shape where the transforms put it now.
  virtual ColliderShape WorldShape() const = 0;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0;
  // AttachedRigidbody's last answer; a copy (Instantiate) starts without one.
  struct BodyCache {
    BodyCache() = default;
    BodyCache(const BodyCache&) {}
    BodyCache& operator=(const BodyCache&) { return *this; }
    Ref<Rigidbody> body;
    bool hasBody = false;      // body was found (it may have expired since)
    std::uint64_t layout = 0;  // the PhysicsWorld::BodyLayout() it was found in; 0: never
  };
  mutable BodyCache attached_;
};

}  // namespace nibblewick::engine
