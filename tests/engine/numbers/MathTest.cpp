// Transform composition through quaternions and Euler angles.
#include <gtest/gtest.h>

#include "engine/numbers/Math.h"

namespace nibblewick::engine {
namespace {

// Checks that turning Euler angles into a quaternion and back keeps the rotation, and that yaw and
// look rotations carry the forward vector where expected.
TEST(Quaternion, EulerAnglesRoundTripAndRotateVectors) {
  const Vector3 cases[] = {{0, 90, 0}, {30, 45, 10}, {350, 10, 200}, {0, 0, 0}};
  for (Vector3 e : cases) {
    const Quaternion q = Quaternion::Euler(e);
    const Quaternion back = Quaternion::Euler(q.EulerAngles());
    // Compares rotations, not angles, because different Euler triples can describe the same
    // rotation.
    EXPECT_LT(Quaternion::Angle(q, back), 0.05f);
  }
  const Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-5f);
  EXPECT_NEAR(f.z, 0.0f, 1e-5f);
  const Quaternion look = Quaternion::LookRotation({0, 0, -1});
  EXPECT_NEAR((look * Vector3::Forward()).z, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace nibblewick::engine
