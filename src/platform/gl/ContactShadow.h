// ContactShadow.h: the soft shadows under figures and creatures. A shadow is a low disc mesh
// whose darkness rides on its vertices (none of a quad's clear corners to blend, no per-pixel
// falloff), and creatures piled on one spot cast one shadow instead of a stack that blends over
// and over into black. Pure, so that both are tested without a GL context.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/numbers/Math.h"
#include "platform/gl/MeshGeometry.h"

namespace nibblewick::platform {

// The unit disc in the XZ plane through the origin, facing +Y: rings from the middle out to the
// rim at radius 0.5, each vertex's shade its darkness (1 in the middle half, 0 at the rim).
MeshGeometry SoftDisc();

// A shadow on its way to the screen: where its middle is and how wide it is, in metres.
struct ShadowSpot {
  engine::Vector3 centre;
  float width = 0;
};

// A cell of the grid piled shadows merge in: a class of widths (each about a fifth wider than
// the one before) and a place on that class's grid, a third of its width across.
using ShadowCell = std::array<std::int32_t, 4>;

// Into `kept`, the indices into `spots` to draw, in the order of their cells: the first of the
// shadows in each cell. `cells` is scratch storage, reused frame to frame.
void KeepOneShadowPerPile(const std::vector<ShadowSpot>& spots, std::vector<std::pair<ShadowCell, std::size_t>>& cells,
                          std::vector<std::size_t>& kept);

}  // namespace nibblewick::platform
