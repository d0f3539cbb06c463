// MeshShape.h: how an object looks: a primitive shape of a size and colour, drawn by the
// window's world renderer at the object's transform while enabled. Scenes are built from these; nothing is loaded.
#pragma once

#include <cstdint>

#include "engine/numbers/Math.h"
#include "engine/render/ShadowGround.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick::engine {

class MeshShape : public PassiveComponent {
 public:
  // A cylinder stands along local Y; a capsule lies along its longest extent. A soft shadow is a
  // flat disc in local XZ, size.x by size.z across, its colour (alpha included) strongest in the
  // middle and fading smoothly to nothing at the rim; it darkens what lies under it and hides
  // nothing. Legs are an insect's six, three pairs spreading from under its middle: feet at the
  // rim of size.x (left to right) and size.z (back to front), the pairs meeting at the top of
  // size.y (under the body, which hides it).
  enum class Kind : std::uint8_t { Box = 0, Sphere = 1, Cylinder = 2, Capsule = 3, SoftShadow = 4, Legs = 5 };
  // What a box is made of, drawn as a pattern of tones in the box's own size (local units as
  // metres): planks of wood with seams and grain, checked cloth with a hem, icing over a cake
  // layer that runs down its sides. Other kinds draw every surface plain.
  enum class Surface : std::uint8_t { Plain = 0, Wood = 1, Cloth = 2, Icing = 3 };

  MeshShape() = default;
  MeshShape(Kind shapeKind, Vector3 extents, Color tint) : kind(shapeKind), size(extents), color(tint) {}
  MeshShape(const MeshShape&) = default;

  Kind kind = Kind::Box;
  Vector3 size = Vector3::One();  // full extents in local units
  Color color = Color::White();
  Surface surface = Surface::Plain;
  // Scenery expected neither to move nor to change (a room's floor, walls and furniture). A
  // window may draw it once and reuse the picture while it and the camera stay as they were; the
  // picture stays right if it does change after all, at the cost of drawing it again.
  bool still = false;
  // A soft shadow only: laid flat onto this ground under the shape's position in every drawn
  // frame (see ShadowGround), size.x across on its surface, instead of where the shape is; null
  // for a shadow drawn in place.
  Ref<ShadowGround> dropOnto;

  // Final, so that the renderer's walk of the shapes calls it without asking the vtable.
  void PrefetchFrameData() const final;

 protected:
  void VisitRefs(RefVisitor& visit) override { visit(dropOnto); }
  // Join and leave the engine's list of drawn shapes.
  void OnEnable() override;
  void OnDisable() override;

 private:
  ListSlot drawSlot_;
};

}  // namespace nibblewick::engine
