// Screenshots turn GL's bottom-up rows into a top-down PNG that reads back pixel for pixel, and
// report a file that cannot be written.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <vector>

#include "../TempDir.h"
#include "platform/gl/Screenshot.h"

namespace nibblewick::platform {
namespace {

TEST(Screenshot, FlipsRowsAndRoundTripsThroughPng) {
  // Two pixels wide, three rows; GL's first row is the bottom one.
  const std::vector<std::uint8_t> bottomUp = {1, 1, 1, 255, 2, 2, 2, 255, 3, 3, 3, 255,
                                              4, 4, 4, 255, 5, 5, 5, 255, 6, 6, 6, 255};
  const engine::FrameImage shot = FromBottomUpRows(2, 3, bottomUp);
  const std::vector<std::uint8_t> topDown = {5, 5, 5, 255, 6, 6, 6, 255, 3, 3, 3, 255,
                                             4, 4, 4, 255, 1, 1, 1, 255, 2, 2, 2, 255};
  EXPECT_EQ(shot.rgba, topDown);

  nibblewick::testing::TempDir dir;
  const std::string path = (dir.Path() / "shot.png").string();
  ASSERT_TRUE(WritePng(shot, path));
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 3);
  EXPECT_EQ(std::vector<std::uint8_t>(pixels, pixels + 24), topDown);
  stbi_image_free(pixels);
}

TEST(Screenshot, UnwritablePathOrEmptyPictureFails) {
  nibblewick::testing::TempDir dir;
  const engine::FrameImage shot = FromBottomUpRows(1, 1, {9, 9, 9, 255});
  EXPECT_FALSE(WritePng(shot, (dir.Path() / "missing" / "shot.png").string()));
  EXPECT_FALSE(WritePng(engine::FrameImage{}, (dir.Path() / "empty.png").string()));
}

}  // namespace
}  // namespace nibblewick::platform
