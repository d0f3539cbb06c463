// BoxCollider.h: a box aligned with its transform, sized in the transform's local units (so it
// scales with the object). Serves for furniture parts, loose pieces and floors.
#pragma once

#include "engine/physics/Collider.h"

namespace nibblewick::engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;

  Vector3 Center() const { return center_; }  // local
  void SetCenter(Vector3 local) { center_ = local; }
  Vector3 Size() const { return size_; }  // full edge lengths, local units
  void SetSize(Vector3 size);

  ColliderShape WorldShape() const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace nibblewick::engine
