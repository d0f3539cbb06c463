// OutOfViewPlaceTest.cpp: a place authored out of view stays where it is; one that a screen
// shows slides just out of view, and back when the view narrows again.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "input/OutOfViewPlace.h"

namespace nibblewick {
namespace {

using engine::Vector3;

class OutOfViewPlaceTest : public ::testing::Test {
 protected:
  OutOfViewPlaceTest() {
    engine::GameObject& eye = engine.CreateObject("Camera");
    eye.transform().SetPosition({0, 0.75f, -2.3f});
    eye.transform().LookAt({0, 0.33f, 0});
    camera = &eye.AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
  }
  OutOfViewPlace& AddPlace(Vector3 at) {
    engine::GameObject& o = engine.CreateObject("Place");
    o.transform().SetPosition(at);
    auto& place = o.AddComponent<OutOfViewPlace>();
    place.camera = engine::Ref<engine::Camera>(camera);
    return place;
  }
  void Frame() { engine.Step(1.0f / 60); }
  bool Shown(Vector3 p) const {
    const Vector3 v = camera->WorldToViewportPoint(p);
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
  }
  // Something of this radius on the floor at p.
  bool ShownAround(Vector3 p, float radius) const {
    return Shown(p) || Shown(p + Vector3{radius, 0, 0}) || Shown(p - Vector3{radius, 0, 0}) ||
           Shown(p + Vector3{0, 0, radius}) || Shown(p - Vector3{0, 0, radius});
  }

  engine::Engine engine{1};
  engine::Camera* camera = nullptr;
};

TEST_F(OutOfViewPlaceTest, AHiddenPlaceStaysWhereItWasAuthored) {
  engine.SetScreenSize(540, 960);
  const Vector3 authored{-1.5f, 0, 0.5f};
  OutOfViewPlace& place = AddPlace(authored);
  Frame();
  ASSERT_FALSE(Shown(authored));
  EXPECT_EQ(place.transform().Position(), authored);
}

// Slid no further than needed, and not away from the middle (the origin here), so walks to it
// do not grow.
TEST_F(OutOfViewPlaceTest, AShownPlaceSlidesJustOutOfViewAndBackWhenTheViewNarrows) {
  engine.SetScreenSize(960, 540);
  const Vector3 authored{1.5f, 0, 0.6f};
  ASSERT_TRUE(Shown(authored));
  OutOfViewPlace& place = AddPlace(authored);
  Frame();
  const Vector3 placed = place.transform().Position();
  EXPECT_FALSE(ShownAround(placed, place.clearance)) << "a creature on it shows";
  EXPECT_NEAR(placed.y, authored.y, 1e-4f);  // it stays on the floor
  EXPECT_LE(placed.Magnitude(), authored.Magnitude());
  const Vector3 slide = (placed - authored).Normalized();
  EXPECT_TRUE(ShownAround(placed - slide * place.step * 1.01f, place.clearance)) << "slid further than needed";
  engine.SetScreenSize(540, 960);
  Frame();
  EXPECT_EQ(place.transform().Position(), authored);
}

}  // namespace
}  // namespace nibblewick
