// MeshShape.h: how an object looks: a primitive shape of a size and colour, drawn by the
// window's world renderer at the object's transform while enabled. Scenes are built from these; nothing is loaded.
#pragma once

#include <cstdint>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class MeshShape : public PassiveComponent {
 public:
  // A cylinder stands along local Y; a capsule lies along its longest extent.
  enum class Kind : std::uint8_t { Box = 0, Sphere = 1, Cylinder = 2, Capsule = 3 };

  MeshShape() = default;
  MeshShape(Kind kind, Vector3 size, Color color) : kind(kind), size(size), color(color) {}
  MeshShape(const MeshShape&) = default;

  Kind kind = Kind::Box;
  Vector3 size = Vector3::One();  // full extents in local units
  Color color = Color::White();

 protected:
  // Join and leave the engine's list of drawn shapes.
  void OnEnable() override;
  void OnDisable() override;

 private:
  ListSlot drawSlot_;
};

}  // namespace nibblewick::engine
