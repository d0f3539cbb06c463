// The renderer's matrices agree with the engine's own camera and transforms, so what is drawn
// is where the game (hit tests, coin flights) thinks it is.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "platform/gl/Matrix4.h"

namespace nibblewick::platform {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Builds a Matrix4 from the same numbers as an engine camera or transform and compares where both
// put a point, within 1e-4. Apply returns four components without dividing by the last, so the
// projection tests do that division themselves. The remaining tests cover the depth range and the
// matrix for normals, including a pose that has no inverse.
TEST(Matrix4, ProjectsLikeTheEngineCamera) {
  engine::Engine engine;
  engine.SetScreenSize(540, 960);
  engine::GameObject& object = engine.CreateObject("Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetFieldOfView(45);
  object.transform().SetPosition({0, 0.62f, -1.95f});
  object.transform().LookAt({0, 0.4f, 0});
  // Centred, and shifted as a framing between a top and a bottom bar shifts it.
  for (engine::Vector2 shift : {engine::Vector2{0, 0}, engine::Vector2{0.02f, -0.07f}}) {
    camera.SetLensShift(shift);
    // The right-hand factor acts first: world to camera space, then to clip space.
    const Matrix4 viewProjection =
        Matrix4::Perspective(camera.FieldOfView(), camera.Aspect(), camera.NearClip(), camera.FarClip(), shift) *
        Matrix4::View(object.transform().Position(), object.transform().Rotation());
    // All four lie in front of the camera, so the division keeps its sign. The third is off
    // screen, where both sides must still agree.
    for (Vector3 world :
         {Vector3{0, 0.4f, 0}, Vector3{-0.2f, 0.93f, 0.2f}, Vector3{1.5f, 0, -0.3f}, Vector3{0.3f, -1, 4}}) {
      SCOPED_TRACE(::testing::Message() << shift.y << ": " << world.x << " " << world.y << " " << world.z);
      const auto clip = viewProjection.Apply(world);
      const Vector3 expected = camera.WorldToViewportPoint(world);
      // Maps -1..1 after the division to the viewport's 0..1, so a centred point gives 0.5.
      EXPECT_NEAR((clip[0] / clip[3] + 1) / 2, expected.x, 1e-4);
      EXPECT_NEAR((clip[1] / clip[3] + 1) / 2, expected.y, 1e-4);
      // The fourth component is the distance along the view axis, not only a divisor.
      EXPECT_NEAR(clip[3], expected.z, 1e-4);
    }
  }
}

TEST(Matrix4, DepthRunsFromNearToFar) {
  const Matrix4 projection = Matrix4::Perspective(60, 0.5f, 0.1f, 100);
  // The near plane lands on -1 and the far plane on 1, OpenGL's default depth range. The camera
  // looks along +z, hence the positive distances.
  for (auto [distance, depth] : {std::pair{0.1f, -1.0f}, std::pair{100.0f, 1.0f}}) {
    const auto clip = projection.Apply({0, 0, distance});
    EXPECT_NEAR(clip[2] / clip[3], depth, 1e-4);
  }
}

TEST(Matrix4, PoseMatchesTheTransformAndKeepsNormalsPerpendicular) {
  engine::Engine engine;
  engine::GameObject& object = engine.CreateObject("Box");
  const Quaternion rotation = Quaternion::Euler(20, 35, -10);
  object.transform().SetPosition({1, 2, 3});
  object.transform().SetRotation(rotation);
  // Unequal scales matter: with equal ones, a normal matrix that merely copied the pose's rotation
  // and scale would pass too.
  object.transform().SetLocalScale({2, 0.5f, 3});
  const Matrix4 pose = Matrix4::Pose({1, 2, 3}, rotation, {2, 0.5f, 3});
  const Vector3 local{0.3f, -0.7f, 0.4f};
  const auto drawn = pose.Apply(local);
  const Vector3 expected = object.transform().TransformPoint(local);
  EXPECT_NEAR(drawn[0], expected.x, 1e-4);
  EXPECT_NEAR(drawn[1], expected.y, 1e-4);
  EXPECT_NEAR(drawn[2], expected.z, 1e-4);

  // A face of normal (1, 1, 0) contains the tangent (1, -1, 0), before and after the pose.
  const std::array<float, 9> n = pose.NormalMatrix();
  // The matrix is stored by columns, so (1, 1, 0) picks the sum of the first two. Leaving rotation
  // aside, the scale turns the tangent into (2, -0.5, 0); the normal must become (0.5, 2, 0) for a
  // dot product of 1 - 1 = 0.
  const Vector3 normal{n[0] + n[3], n[1] + n[4], n[2] + n[5]};
  // Subtracting the moved origin removes the translation, which a direction must not carry.
  const auto a = pose.Apply({0, 0, 0}), b = pose.Apply({1, -1, 0});
  const Vector3 tangent{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  EXPECT_NEAR(Vector3::Dot(normal, tangent), 0, 1e-4);
}

TEST(Matrix4, SingularPoseGivesIdentityNormals) {
  // A y scale of 0 flattens the pose, so it has no inverse to take normals from; the result must
  // be exactly the identity.
  const std::array<float, 9> n = Matrix4::Pose({0, 0, 0}, Quaternion::Identity(), {1, 0, 1}).NormalMatrix();
  EXPECT_EQ(n, (std::array<float, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace nibblewick::platform
