// CameraFramingTest.cpp: the mini-game camera shows its scene's box whole and centred in the band
// between a HUD and an upgrade tray inside the safe-area insets, on every phone shape, with the
// zoom's bounds following and the zoom centred on the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "input/CameraFraming.h"
#include "input/LerpCameraController.h"
#include "input/PanZoom1.h"
#include "input/ViewCover.h"

namespace nibblewick {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr Vector3 kBoxCentre{0, 0.48f, 0};  // a chair and the toy beside it, metres
constexpr Vector3 kBoxSize{1.0f, 0.96f, 0.5f};
constexpr float kMargin = 0.03f;

// Screen heights of the band, in pixels from the bottom edge, worked out by hand: a 1080 x 1920
// canvas scaled by min(width / 1080, height / 1920), a 280-unit HUD under the top inset and a
// 400-unit tray over the bottom one.
struct Shape {
  const char* name;
  int width, height;
  float insetTop, insetBottom;  // pixels
  float bandBottom, bandTop;    // pixels from the bottom
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// The game's layout in miniature: a safe-area panel holding a top bar and a bottom bar.
void BuildBars(engine::Engine& engine) {
  GameObject& canvas = engine.Scenes().ActiveScene().CreateObject("Canvas", std::make_shared<RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  GameObject& panel = canvas.CreateChild("Panel");
  panel.AddComponent<engine::SafeArea>();
  const auto bar = [&panel](const char* name, float anchorY, float y, float height, ViewCover::Edge edge) {
    GameObject& o = panel.CreateChild(name);
    auto& rect = dynamic_cast<RectTransform&>(o.transform());
    rect.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta({1080, height});
    o.AddComponent<ViewCover>().edge = edge;
  };
  bar("Hud", 1, -140, 280, ViewCover::Edge::Top);
  bar("Tray", 0, 200, 400, ViewCover::Edge::Bottom);
}

class CameraFramingTest : public ::testing::TestWithParam<Shape> {
 protected:
  CameraFramingTest() {
    const Shape& shape = GetParam();
    engine.SetScreenSize(shape.width, shape.height);
    engine.SetSafeInsets({shape.insetTop, shape.insetBottom});
    BuildBars(engine);
    GameObject& object = engine.CreateObject("Camera");
    object.transform().SetPosition({0, 0.75f, -2.3f});
    object.transform().LookAt({0, 0.33f, 0});
    camera = &object.AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    zoom = &object.AddComponent<PanZoom1>();
    zoom->zoomOutMin = 20;
    zoom->zoomOutMax = 45;
    zoom->cam1 = *camera;
    auto& framing = object.AddComponent<CameraFraming>();
    framing.scene = {{kBoxCentre, kBoxSize}};
    framing.margin = kMargin;
    framing.camera = *camera;
    framing.zoom = *zoom;
    engine.Step(1.0f / 60);
  }

  struct Extent {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;  // viewport units
  };
  // Where the box's corners land on the screen.
  Extent Projected() const {
    Extent e;
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 offset{(corner & 1 ? 0.5f : -0.5f) * kBoxSize.x, (corner & 2 ? 0.5f : -0.5f) * kBoxSize.y,
                           (corner & 4 ? 0.5f : -0.5f) * kBoxSize.z};
      const Vector3 v = camera->WorldToViewportPoint(kBoxCentre + offset);
      e.left = std::min(e.left, v.x);
      e.right = std::max(e.right, v.x);
      e.bottom = std::min(e.bottom, v.y);
      e.top = std::max(e.top, v.y);
    }
    return e;
  }
  float BandBottom() const { return GetParam().bandBottom / static_cast<float>(GetParam().height); }
  float BandTop() const { return GetParam().bandTop / static_cast<float>(GetParam().height); }
  float BandCentre() const { return (BandBottom() + BandTop()) / 2; }

  engine::Engine engine;
  engine::Camera* camera = nullptr;
  PanZoom1* zoom = nullptr;
};

TEST_P(CameraFramingTest, TheWholeSceneSitsCentredInTheFreeBand) {
  const Extent e = Projected();
  const float band = BandTop() - BandBottom();
  EXPECT_GE(e.bottom, BandBottom() + kMargin * band - 1e-4f) << "clear of the tray";
  EXPECT_LE(e.top, BandTop() - kMargin * band + 1e-4f) << "clear of the HUD";
  EXPECT_GE(e.left, kMargin - 1e-4f);
  EXPECT_LE(e.right, 1 - kMargin + 1e-4f);
  EXPECT_NEAR((e.bottom + e.top) / 2, BandCentre(), 1e-4f);
  EXPECT_NEAR((e.left + e.right) / 2, 0.5f, 1e-4f);
  // No smaller than it must be: it touches the margin of the band or of the width.
  const bool tall = std::abs((e.top - e.bottom) - band * (1 - 2 * kMargin)) < 1e-3f;
  const bool wide = std::abs((e.right - e.left) - (1 - 2 * kMargin)) < 1e-3f;
  EXPECT_TRUE(tall || wide) << "height " << e.top - e.bottom << " of " << band << ", width " << e.right - e.left;
}

TEST_P(CameraFramingTest, TheZoomStaysInItsBoundsAndCentredOnTheScene) {
  EXPECT_FLOAT_EQ(zoom->zoomOutMax, camera->FieldOfView()) << "starts fully zoomed out";
  const auto halfTangent = [](float degrees) { return std::tan(degrees * engine::kDegToRad / 2); };
  EXPECT_NEAR(halfTangent(zoom->zoomOutMin) / halfTangent(zoom->zoomOutMax), halfTangent(20) / halfTangent(45), 1e-4f)
      << "the authored magnification";
  for (float increment : {3.0f, 100.0f, -1000.0f}) {  // in a bit, past the closest, past the widest
    zoom->Zoom(increment);
    engine.Step(1.0f / 60);
    EXPECT_GE(camera->FieldOfView(), zoom->zoomOutMin - 1e-4f);
    EXPECT_LE(camera->FieldOfView(), zoom->zoomOutMax + 1e-4f);
    const Extent e = Projected();
    EXPECT_NEAR((e.bottom + e.top) / 2, BandCentre(), 1e-4f) << "zoomed by " << increment;
    EXPECT_NEAR((e.left + e.right) / 2, 0.5f, 1e-4f);
  }
}

// A camera moved on purpose (a pan from one pose to another) keeps the move: the framing neither
// recentres the scene nor zooms back out, and a zoom then stays centred on the band's centre.
TEST_P(CameraFramingTest, ACameraMoveIsNotUndone) {
  const float fieldOfView = camera->FieldOfView();
  const Vector3 start = camera->transform().Position();
  LerpCameraController pan(start, camera->transform().Rotation(), start + Vector3{0.3f, 0, 0.4f},
                           camera->transform().Rotation(), camera->transform());
  pan.Lerp(1);
  engine.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), fieldOfView);
  const Extent moved = Projected();
  EXPECT_LT((moved.left + moved.right) / 2, 0.45f) << "the scene went left as the camera went right";
  const Vector3 aimed = camera->ViewportToWorldPoint({0.5f, BandCentre(), 2});
  zoom->Zoom(4);
  engine.Step(1.0f / 60);
  const Vector3 stays = camera->WorldToViewportPoint(aimed);
  EXPECT_NEAR(stays.x, 0.5f, 1e-4f);
  EXPECT_NEAR(stays.y, BandCentre(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Phones, CameraFramingTest,
                         ::testing::Values(Shape{"Portrait9x16", 540, 960, 0, 0, 200, 820},
                                           Shape{"Portrait9x16Full", 1080, 1920, 0, 0, 400, 1640},
                                           Shape{"Tall9x19_5", 540, 1170, 0, 0, 200, 1030},
                                           Shape{"Tall9x19_5Insets", 540, 1170, 40, 30, 230, 990},
                                           Shape{"Tall9x20", 1080, 2400, 0, 0, 400, 2120},
                                           Shape{"Tall9x20Insets", 1080, 2400, 120, 60, 460, 2000},
                                           Shape{"Tablet3x4", 1536, 2048, 0, 0, 426.667f, 1749.333f},
                                           Shape{"Tablet3x4Insets", 1536, 2048, 40, 30, 456.667f, 1709.333f},
                                           Shape{"Landscape16x9", 1920, 1080, 0, 0, 225, 922.5f},
                                           Shape{"Landscape16x9Small", 960, 540, 0, 0, 112.5f, 461.25f},
                                           Shape{"Landscape16x9Insets", 960, 540, 40, 30, 142.5f, 421.25f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CameraFraming, AZoomedInViewKeepsItsMagnificationAcrossAShapeChange) {
  engine::Engine engine;
  BuildBars(engine);
  GameObject& object = engine.CreateObject("Camera");
  object.transform().SetPosition({0, 0.75f, -2.3f});
  object.transform().LookAt({0, 0.33f, 0});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetFieldOfView(45);
  auto& zoom = object.AddComponent<PanZoom1>();
  zoom.zoomOutMin = 20;
  zoom.zoomOutMax = 45;
  zoom.cam1 = camera;
  auto& framing = object.AddComponent<CameraFraming>();
  framing.scene = {{kBoxCentre, kBoxSize}};
  framing.camera = camera;
  framing.zoom = zoom;
  engine.Step(1.0f / 60);
  const auto ratio = [&] {
    return std::tan(camera.FieldOfView() * engine::kDegToRad / 2) / std::tan(zoom.zoomOutMax * engine::kDegToRad / 2);
  };
  zoom.Zoom(5);
  engine.Step(1.0f / 60);
  const float zoomed = ratio();
  ASSERT_LT(zoomed, 0.95f);
  engine.SetScreenSize(1080, 2400);
  engine.SetSafeInsets({120, 60});
  engine.Step(1.0f / 60);
  EXPECT_NEAR(ratio(), zoomed, 1e-4f);
  const float tall = camera.FieldOfView();
  engine.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(camera.FieldOfView(), tall) << "applied once per shape";
}

// A tap lands where the picture shows a thing: pointer rays go through the shifted lens too.
TEST(CameraFraming, ARayThroughAShiftedLensHitsWhatIsDrawnThere) {
  engine::Engine engine;
  engine.SetScreenSize(540, 1170);
  GameObject& object = engine.CreateObject("Camera");
  object.transform().SetPosition({0, 0.75f, -2.3f});
  object.transform().LookAt({0, 0.33f, 0});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetLensShift({0.01f, -0.06f});
  const Vector3 seat{0.15f, 0.445f, -0.1f};
  const engine::Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(seat));
  const Vector3 toSeat = seat - ray.origin;
  const float along = Vector3::Dot(toSeat, ray.direction);
  EXPECT_NEAR((toSeat - ray.direction * along).Magnitude(), 0, 1e-4f);
}

// Covers and insets that leave almost nothing would shrink the scene to a speck: the whole
// screen is used instead.
TEST(FreeViewBand, TooLittleRoomFallsBackToTheWholeScreen) {
  engine::Engine engine;
  engine.SetScreenSize(540, 960);
  engine.SetSafeInsets({500, 400});
  const ViewBand band = FreeViewBand(engine.GetScreen(), {});
  EXPECT_FLOAT_EQ(band.bottom, 0);
  EXPECT_FLOAT_EQ(band.top, 1);
  engine.SetSafeInsets({96, 0});
  EXPECT_NEAR(FreeViewBand(engine.GetScreen(), {}).top, 0.9f, 1e-6f) << "insets alone, without covers";
}

}  // namespace
}  // namespace nibblewick
