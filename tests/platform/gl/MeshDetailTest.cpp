// The cut a round shape is drawn with, by its size on the screen: finer for larger shapes, and the
// coarsest one (whose caps are cones) only where the whole shape is small.
#include <gtest/gtest.h>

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
      {32, 32, 1},
      {31.9f, 31.9f, 2},
      {8, 8, 2},
      {7.9f, 7.9f, 3},
      {1, 1, 3},
      {0, 0, 3},
      // Thin but long (a mouth, a leg): the points of the tiniest cut's caps would show.
      {5, 8, 2},
      {5, 40, 2},
      // A long extent changes nothing above the tiniest level.
      {40, 5, 1},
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

}  // namespace
}  // namespace nibblewick::platform
