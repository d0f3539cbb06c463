// MeshDetail.h: how finely a shape is cut, chosen by its size on the screen: a round shape's
// segments by its width, and whether a box is drawn without its rims. Pure, so that the choices
// are tested without a GL context.
#pragma once

#include <algorithm>
#include <array>

#include "platform/gl/MeshGeometry.h"

namespace nibblewick::platform {

// Finest first. Each cut is used only below the width at which its outline would lie more than
// kSilhouetteErrorPixels inside the true one: n segments around a circle of width w fall up to
// w / 2 * (1 - cos(pi / n)) short of it, and a cap's capRings steps from rim to pole as a quarter
// of n = 4 * capRings. The coarse cut at its widest (32 px) sets the bound; the moderate cut (ten
// segments, within the bound up to 49.8 px) takes the lower part of what the medium one drew,
// where a swarm's bodies are at a phone's full resolution, with 40 % fewer triangles. The tiniest
// cut's caps are cones: on a long shape (a mouth, a leg) their points would show, so it is kept
// for shapes small in every direction, of which a swarm of a thousand creatures has thousands,
// each a quarter of the coarse cut's triangles.
inline constexpr float kSilhouetteErrorPixels = 1.22f;  // on the screen
inline constexpr std::array<MeshGeometry::Detail, 5> kMeshDetails{
    MeshGeometry::kFine, MeshGeometry::kMedium, MeshGeometry::kModerate, MeshGeometry::kCoarse, MeshGeometry::kTiny};
inline constexpr std::array<float, 4> kMeshDetailBelowPixels{64, 48, 32, 8};  // where levels 1 to 4 begin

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
