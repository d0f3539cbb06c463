// DropShadowGround.h: the ground flying insects drop their shadows onto: the scene's surfaces
// (the sheet, the sleeper, the table, the cake), with the shadows fading out and spreading as
// the insects climb. One per scene that has flyers; the shadows point at it (MeshShape::dropOnto).
#pragma once

#include <cstdint>

#include "effects/SurfaceHeights.h"
#include "engine/numbers/Math.h"
#include "engine/render/ShadowGround.h"

namespace nibblewick {

// How a dropped shadow fades with its caster's height above the surface under it.
struct ShadowFade {
  float fadeHeight = 0.5f;  // metres above the surface where the shadow is gone
  float spread = 0.5f;      // the shadow is this much wider (a fraction) just before it is gone
  float lift = 0.003f;      // metres the disc lies above the surface, clear of its depth
  // Metres a caster may be under the surface found for it (inside a curved limb's box) and still
  // cast: its shadow then lies at its own height.
  float sunk = 0.03f;
};

// The disc under a caster at `caster` over a surface at height `surface` (SurfaceHeights::kNothing
// where there is none), for a shadow `width` across and `alpha` dark on its surface. Never above
// the caster; none at or beyond the fade height, over nothing, or far under the surface.
engine::ShadowDisc DropOnto(engine::Vector3 caster, float surface, float width, float alpha, const ShadowFade& fade);

// A component of the scene. It reads its moving surfaces again at the first question of a frame
// (a frame not drawn asks none), after everything has moved.
class DropShadowGround : public engine::ShadowGround {
 public:
  DropShadowGround() = default;
  DropShadowGround(const DropShadowGround&) = default;

  // Authored by the scene at load.
  SurfaceHeights surfaces;
  ShadowFade fade;

  engine::ShadowDisc Drop(engine::Vector3 caster, float width, float alpha) const override;

 private:
  mutable std::int64_t readInFrame_ = -1;  // the frame count the moving surfaces were read at
};

}  // namespace nibblewick
