// The cut a shape is drawn with, by its size on the screen: a round shape's finer for larger
// shapes, each within one bound on how far it moves the outline, and the coarsest one (whose caps
// are cones) only where the whole shape is small; a box without its rims only where they are thin
// beside its faces and the box is small.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/numbers/Math.h"

#include "platform/gl/MeshDetail.h"

namespace nibblewick::platform {
namespace {

TEST(MeshDetail, LevelFollowsTheRoundWidthAndTheTiniestNeedsASmallShape) {
  struct Case {
    float roundPixels, longestPixels;
    int level;
  };
  const Case cases[] = {
      // By the round width, for shapes small or large in every direction.
      {200, 200, 0},
      {64, 64, 0},
      {63.9f, 63.9f, 1},
      {48, 48, 1},
      {47.9f, 47.9f, 2},
      {34, 34, 2},  // a mosquito's body at 1080x1920
      {32, 32, 2},
      {31.9f, 31.9f, 3},
      {8, 8, 3},
      {7.9f, 7.9f, 4},
      {1, 1, 4},
      {0, 0, 4},
      // Thin but long (a mouth, a leg): the points of the tiniest cut's caps would show.
      {5, 8, 3},
      {5, 40, 3},
      // A long extent changes nothing above the tiniest level.
      {40, 5, 2},
      {50, 5, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeshDetailFor(c.roundPixels, c.longestPixels), c.level)
        << c.roundPixels << " px round, " << c.longestPixels << " px long";
  }
}

TEST(MeshDetail, EachLevelIsCoarserThanTheOneBefore) {
  for (std::size_t i = 1; i < kMeshDetails.size(); ++i) {
    EXPECT_LT(kMeshDetails[i].segments, kMeshDetails[i - 1].segments) << "level " << i;
    EXPECT_LE(kMeshDetails[i].capRings, kMeshDetails[i - 1].capRings) << "level " << i;
  }
}

// How far inside a round shape of `widthPixels` its cut's outline lies at most: around its axis,
// and along a cap from rim to pole, whichever is the coarser.
float SilhouetteErrorPixels(MeshGeometry::Detail detail, float widthPixels) {
  const auto sagitta = [widthPixels](int steps) {
    return widthPixels / 2 * (1 - std::cos(engine::kPi / static_cast<float>(steps)));
  };
  return std::max(sagitta(detail.segments), sagitta(4 * detail.capRings));
}

TEST(MeshDetail, EveryCoarserCutStaysWithinTheSilhouetteBoundUpToItsWidestShape) {
  for (std::size_t i = 1; i < kMeshDetails.size(); ++i) {
    const float widest = kMeshDetailBelowPixels[i - 1];
    EXPECT_LE(SilhouetteErrorPixels(kMeshDetails[i], widest), kSilhouetteErrorPixels)
        << "level " << i << " at " << widest << " px";
  }
  // The bound is not loose: the coarse cut, the most used, reaches it at its widest.
  EXPECT_GT(SilhouetteErrorPixels(MeshGeometry::kCoarse, 32), kSilhouetteErrorPixels - 0.01f);
}

TEST(MeshDetail, OnlySmallBoxesThinInOneDirectionAreDrawnAsSlabs) {
  struct Case {
    const char* what;
    std::array<float, 3> extentPixels;
    int axis;
  };
  const Case cases[] = {
      {"a wing, thin across y", {50, 4, 25}, 1},
      {"thin across x", {2, 30, 40}, 0},
      {"thin across z", {30, 40, 2}, 2},
      {"at the thickness limit", {40, kSlabBelowPixels, 40}, 1},
      {"thicker than the limit", {40, 6.1f, 40}, -1},
      {"thin in two directions: a rod, its rims are its faces", {4, 4, 40}, -1},
      {"a bug's stripe, under twice as wide as thick", {4, 6, 70}, -1},
      {"at the share limit", {8, 2, 40}, 1},
      {"beyond the share limit", {7.9f, 2, 40}, -1},
      {"a long thin box: its rims show as a hem", {600, 2, 500}, -1},
      {"at the length limit", {kSlabLongestPixels, 2, 20}, 1},
      {"a cube", {3, 3, 3}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(SlabAxisFor(c.extentPixels), c.axis) << c.what;
}

}  // namespace
}  // namespace nibblewick::platform
