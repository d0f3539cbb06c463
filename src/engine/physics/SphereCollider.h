// SphereCollider.h: a ball around a local centre; its radius scales with the largest axis of
// the transform's scale. Serves for round pieces and tap targets.
#pragma once

#include "engine/physics/Collider.h"

namespace nibblewick::engine {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider&) = default;

  Vector3 Center() const { return center_; }  // local
  void SetCenter(Vector3 local) { center_ = local; }
  float Radius() const { return radius_; }  // local units
  void SetRadius(float radius);

  ColliderShape WorldShape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace nibblewick::engine
