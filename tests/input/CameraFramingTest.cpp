// CameraFramingTest.cpp: the mini-game camera keeps its scene's width on taller screens and
// its height on wider ones, with the zoom range following.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "input/CameraFraming.h"
#include "input/PanZoom1.h"

namespace nibblewick {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

class CameraFramingTest : public ::testing::TestWithParam<Shape> {
 protected:
  CameraFramingTest() {
    engine::GameObject& object = engine.CreateObject("Camera");
    camera = &object.AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    zoom = &object.AddComponent<PanZoom1>();
    zoom->zoomOutMin = 20;
    zoom->zoomOutMax = 45;
    zoom->cam1 = *camera;
    auto& framing = object.AddComponent<CameraFraming>();
    framing.referenceFieldOfView = 45;
    framing.camera = *camera;
    framing.zoom = *zoom;
  }
  // Half the width and height of the view one unit in front of the camera.
  float HalfWidth() const { return HalfHeight() * camera->Aspect(); }
  float HalfHeight() const { return std::tan(camera->FieldOfView() * engine::kDegToRad / 2); }

  engine::Engine engine;
  engine::Camera* camera = nullptr;
  PanZoom1* zoom = nullptr;
};

TEST_P(CameraFramingTest, TheSceneStaysWholeInViewAndTheZoomRangeFollows) {
  const float referenceHalfWidth = std::tan(22.5f * engine::kDegToRad) * 9 / 16;
  const float referenceHalfHeight = std::tan(22.5f * engine::kDegToRad);
  engine.SetScreenSize(GetParam().width, GetParam().height);
  engine.Step(1.0f / 60);
  EXPECT_GE(HalfWidth(), referenceHalfWidth * 0.999f);
  EXPECT_GE(HalfHeight(), referenceHalfHeight * 0.999f);
  EXPECT_TRUE(std::abs(HalfWidth() / referenceHalfWidth - 1) < 1e-3 ||
              std::abs(HalfHeight() / referenceHalfHeight - 1) < 1e-3)
      << "one side is exactly the reference: no more shrinking than needed";
  EXPECT_FLOAT_EQ(zoom->zoomOutMax, camera->FieldOfView());
  EXPECT_NEAR(zoom->zoomOutMin / zoom->zoomOutMax, 20.0f / 45, 1e-4);
  // Back on the reference shape the authored values return.
  engine.SetScreenSize(1080, 1920);
  engine.Step(1.0f / 60);
  EXPECT_NEAR(camera->FieldOfView(), 45, 1e-3);
  EXPECT_NEAR(zoom->zoomOutMin, 20, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Phones, CameraFramingTest,
                         ::testing::Values(Shape{"Portrait9x16", 1080, 1920}, Shape{"Tall9x19_5", 540, 1170},
                                           Shape{"Tall9x20", 1080, 2400}, Shape{"Tablet3x4", 1536, 2048},
                                           Shape{"Landscape16x9", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraFraming, AZoomedInViewKeepsItsZoomAcrossAShapeChange) {
  engine::Engine engine;
  engine::GameObject& object = engine.CreateObject("Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetFieldOfView(30);  // zoomed in from 45
  auto& framing = object.AddComponent<CameraFraming>();
  framing.camera = camera;
  engine.SetScreenSize(1080, 2400);
  engine.Step(1.0f / 60);
  const float tall = camera.FieldOfView();
  EXPECT_GT(tall, 30);
  engine.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(camera.FieldOfView(), tall) << "applied once per shape";
}

}  // namespace
}  // namespace nibblewick
