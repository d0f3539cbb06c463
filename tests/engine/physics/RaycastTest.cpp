// RaycastTest.cpp: rays find the nearest active collider, through the camera's screen ray too.
#include <gtest/gtest.h>

#include "../WorldFixture.h"
#include "engine/render/Camera.h"

namespace nibblewick::engine::testing {
namespace {

class RaycastTest : public WorldTest {
 protected:
  // Near covers z from -0.1 to 0.1 at heights 0.9 to 1.1. Far stands behind it, from z = 1.5 to
  // 2.5 and heights 0.5 to 1.5, so it shows above Near. The ball is off to the side, at x from
  // 1.75 to 2.25.
  void SetUp() override {
    near_ = &StaticBox("Near", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
    far_ = &StaticBox("Far", {0, 1, 2}, {1, 1, 1});
    GameObject& ball = Make("Ball");
    ball.transform().SetPosition({2, 1, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
  }
  // Brings the direction to length 1 first, so that cases can give any length while distances stay
  // in world units.
  std::optional<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance = 100) {
    return engine.Physics().Raycast({origin, direction.Normalized()}, maxDistance);
  }

  GameObject* near_ = nullptr;
  GameObject* far_ = nullptr;
};

// For a miss, hit is null, and the expected distance and normal are not looked at.
struct RayCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  const char* hit;  // name of the object hit; null for a miss
  float distance;
  Vector3 normal;
};

class RayTableTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTableTest, HitsTheNearestColliderOnTheRay) {
  const RayCase& c = GetParam();
  const auto hit = Cast(c.origin, c.direction, c.maxDistance);
  if (c.hit == nullptr) {
    EXPECT_FALSE(hit.has_value());
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().Name(), c.hit);
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  // The reported point must agree with the distance along the ray, so the two cannot drift apart.
  EXPECT_NEAR(Vector3::Distance(hit->point, c.origin + c.direction.Normalized() * c.distance), 0.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Distance(hit->normal, c.normal), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, RayTableTest,
    ::testing::Values(RayCase{"NearBoxHidesFarOne", {0, 1, -5}, {0, 0, 1}, 100, "Near", 4.9f, {0, 0, -1}},
                      RayCase{"PointingAway", {0, 1, -5}, {0, 0, -1}, 100, nullptr, 0, {}},
                      RayCase{"TooShort", {0, 1, -5}, {0, 0, 1}, 4.8f, nullptr, 0, {}},
                      RayCase{"PastTheNearBox", {0, 1.3f, -5}, {0, 0, 1}, 100, "Far", 6.5f, {0, 0, -1}},
                      RayCase{"StartsInsideNearBox", {0, 1, 0}, {0, 0, 1}, 100, "Far", 1.5f, {0, 0, -1}},
                      RayCase{"FromAbove", {0, 5, 0}, {0, -1, 0}, 100, "Near", 3.9f, {0, 1, 0}},
                      RayCase{"Sphere", {2, 1, -5}, {0, 0, 1}, 100, "Ball", 4.75f, {0, 0, -1}},
                      RayCase{"SphereGrazedPast", {2.3f, 1, -5}, {0, 0, 1}, 100, nullptr, 0, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RaycastTest, DisabledCollidersAreNotHitAndTriggersOnlyOnRequest) {
  near_->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(Cast({0, 1, -5}, {0, 0, 1})->collider->gameObject().Name(), "Far");
  near_->GetComponent<Collider>()->SetEnabled(true);
  near_->GetComponent<Collider>()->SetIsTrigger(true);
  EXPECT_EQ(Cast({0, 1, -5}, {0, 0, 1})->collider->gameObject().Name(), "Near");
  // The last argument leaves triggers out, so the ray goes through Near to Far. Cast does not pass
  // it, and the same ray then stops at the trigger.
  const auto solidOnly = engine.Physics().Raycast({{0, 1, -5}, {0, 0, 1}}, 100, false);
  EXPECT_EQ(solidOnly->collider->gameObject().Name(), "Far");
}

TEST_F(RaycastTest, InactiveAndDestroyedObjectsAreNotHit) {
  // Switching an object off must count at once, without a frame in between; the destroyed object
  // below is given one frame to go.
  near_->SetActive(false);
  EXPECT_EQ(Cast({0, 1, -5}, {0, 0, 1})->collider->gameObject().Name(), "Far");
  engine.Destroy(*far_);
  Frames(1);
  EXPECT_FALSE(Cast({0, 1, -5}, {0, 0, 1}).has_value());
}

TEST_F(RaycastTest, TheCamerasScreenRayFindsTheObjectUnderThePointer) {
  engine.SetScreenSize(1080, 1920);
  GameObject& eye = Make("Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 1, -5});
  Camera& camera = eye.AddComponent<Camera>();
  // Projects Near's centre to the screen and sends a ray back through that pixel, so the two
  // conversions must be each other's inverse for the hit to come out right.
  const Vector2 onNear = camera.WorldToScreenPoint({0, 1, 0});
  const auto hit = engine.Physics().Raycast(camera.ScreenPointToRay(onNear));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().Name(), "Near");
  // A pixel near the corner of the screen looks past all three objects.
  EXPECT_FALSE(engine.Physics().Raycast(camera.ScreenPointToRay({5, 5})).has_value());
}

}  // namespace
}  // namespace nibblewick::engine::testing
