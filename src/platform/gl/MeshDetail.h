// MeshDetail.h: how finely a shape is cut, chosen by its size on the screen: a round shape's
// segments by its width, and whether a box is drawn without its rims. Pure, so that the choices
// are tested without a GL context.
#pragma once

#include <algorithm>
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

// A small box whose thinnest extent is at most kSlabBelowPixels on the screen, and at most
// kSlabThicknessShare of the next thinnest, is drawn as a slab (MeshGeometry::Slab): the rims left
// out are that thin, where the faces between them are at least four times as wide and at most
// kSlabLongestPixels long. A swarm's wings are such boxes, a thousand insects' worth of them, and
// the rims were two thirds of their triangles; a large thin box (a cloth) keeps its rims, which
// show along its whole length as a hem.
inline constexpr float kSlabBelowPixels = 6;
inline constexpr float kSlabThicknessShare = 0.25f;
inline constexpr float kSlabLongestPixels = 96;

// The axis (0 x, 1 y, 2 z) of a box's extents, in pixels on the screen, across which it is drawn
// as a slab; -1 when it is drawn whole.
constexpr int SlabAxisFor(const std::array<float, 3>& extentPixels) {
  int thinnest = 0;
  for (int axis = 1; axis < 3; ++axis) {
    if (extentPixels[static_cast<std::size_t>(axis)] < extentPixels[static_cast<std::size_t>(thinnest)]) {
      thinnest = axis;
    }
  }
  const float thin = extentPixels[static_cast<std::size_t>(thinnest)];
  const float next = std::min(extentPixels[static_cast<std::size_t>((thinnest + 1) % 3)],
                              extentPixels[static_cast<std::size_t>((thinnest + 2) % 3)]);
  const float longest = std::max({extentPixels[0], extentPixels[1], extentPixels[2]});
  return thin <= kSlabBelowPixels && thin <= kSlabThicknessShare * next && longest <= kSlabLongestPixels ? thinnest
                                                                                                         : -1;
}

}  // namespace nibblewick::platform
