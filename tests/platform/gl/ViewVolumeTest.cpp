// The world pass leaves out a shape only where no part of it can reach the band of the screen the
// world shows in: never one at an edge, one the margin still reaches, or one in front of the band
// but behind the HUD's rows in the picture.
#include <gtest/gtest.h>

#include "platform/gl/Matrix4.h"
#include "platform/gl/ViewVolume.h"

namespace nibblewick::platform {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A camera at the origin looking along +Z, 90 degrees high on a square screen, depth 0.1 to 100:
// at 10 m in front it shows 10 m either side.
Matrix4 Camera() { return Matrix4::Perspective(90, 1, 0.1f, 100) * Matrix4::View({0, 0, 0}, Quaternion::Identity()); }

TEST(ViewVolume, KeepsWhatCanReachTheShownBandAndLeavesOutTheRest) {
  struct Case {
    const char* what;
    Vector3 centre;
    float radius;
    bool shown;
  };
  // The band is the screen's lower half and the middle quarter above it: y from -1 to 0.25 in
  // device units, so from -10 to 2.5 m at 10 m.
  const ViewVolume volume(Camera(), -1, 0.25f, 0);
  const Case cases[] = {
      {"in the middle", {0, 0, 10}, 0.1f, true},
      {"behind the camera", {0, 0, -10}, 1, false},
      {"behind, but reaching past the near plane", {0, 0, -0.5f}, 1, true},
      {"beyond the far plane", {0, 0, 120}, 1, false},
      {"off the left edge", {-12, 0, 10}, 1, false},
      {"across the left edge", {-10.5f, 0, 10}, 1, true},
      {"off the right edge", {12, 0, 10}, 1, false},
      {"under the top bar", {0, 5, 10}, 1, false},
      {"reaching down from under the top bar", {0, 3, 10}, 1, true},
      {"below the bottom edge", {0, -12, 10}, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(volume.MayShow(c.centre, c.radius), c.shown) << c.what;
}

// Each point is half a metre past its widened edge at 10 m: the edges lean, so a third to almost a
// half of a metre away from them.
TEST(ViewVolume, TheMarginWidensEverySide) {
  const float margin = 0.1f;  // a metre at 10 m
  const ViewVolume narrow(Camera(), -0.5f, 0.5f, 0);
  const ViewVolume volume(Camera(), -0.5f, 0.5f, margin);
  for (const Vector3 centre :
       {Vector3{-11.5f, 0, 10}, Vector3{11.5f, 0, 10}, Vector3{0, 6.5f, 10}, Vector3{0, -6.5f, 10}}) {
    EXPECT_TRUE(volume.MayShow(centre, 0.6f)) << centre.x << ", " << centre.y;
    EXPECT_FALSE(volume.MayShow(centre, 0.3f)) << centre.x << ", " << centre.y;
    EXPECT_FALSE(narrow.MayShow(centre, 0.6f)) << centre.x << ", " << centre.y;
  }
}

}  // namespace
}  // namespace nibblewick::platform
