// ShadowGround.h: what a shadow cast straight down lands on. A soft shadow shape that drops onto
// a ground (MeshShape::dropOnto) moves with its caster, and the renderer asks the ground, each
// frame it draws, where under the caster the disc lies and how it looks; frames that are not
// drawn (a headless run) pay nothing for it.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

// A shadow's disc on its surface: where its middle is, how wide and how dark it is.
struct ShadowDisc {
  Vector3 centre;   // world
  float width = 0;  // metres across
  float alpha = 0;  // darkness in the middle; 0: no shadow
};

// A component of the scene that knows its surfaces; it runs in no frame phase.
class ShadowGround : public PassiveComponent {
 public:
  // The disc of a shadow `width` across and `alpha` dark on its surface, cast from `caster`
  // (world): alpha 0 where none shows. Called by the renderer for every dropping shadow it
  // draws, on the main thread, after the frame's step.
  virtual ShadowDisc Drop(Vector3 caster, float width, float alpha) const = 0;

 protected:
  ShadowGround() = default;
  ShadowGround(const ShadowGround&) = default;
};

}  // namespace nibblewick::engine
