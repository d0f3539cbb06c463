// MeshDetail.h: how finely a round shape is cut, chosen by its width on the screen. Pure, so that
// the choice is tested without a GL context.
#pragma once

#include <array>

#include "platform/gl/MeshGeometry.h"

namespace nibblewick::platform {

// Finest first. Below each threshold the next coarser cut moves the outline by under about a
// pixel. The tiniest cut's caps are cones: on a long shape (a mouth, a leg) their points would
// show, so it is kept for shapes small in every direction, of which a swarm of a thousand
// creatures has thousands, each a quarter of the coarse cut's triangles.
inline constexpr std::array<MeshGeometry::Detail, 4> kMeshDetails{MeshGeometry::kFine, MeshGeometry::kMedium,
                                                                  MeshGeometry::kCoarse, MeshGeometry::kTiny};
inline constexpr std::array<float, 3> kMeshDetailBelowPixels{64, 32, 8};  // where levels 1, 2 and 3 begin

// The index into kMeshDetails for a shape whose round cross-section is `roundPixels` wide on the
// screen and whose longest extent is `longestPixels`.
constexpr int MeshDetailFor(float roundPixels, float longestPixels) {
  int level = 0;
  for (const float below : kMeshDetailBelowPixels) {
    if (roundPixels < below) ++level;
  }
  const int tiniest = static_cast<int>(kMeshDetails.size()) - 1;
  return level == tiniest && longestPixels >= kMeshDetailBelowPixels.back() ? tiniest - 1 : level;
}

}  // namespace nibblewick::platform
