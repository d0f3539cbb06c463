// GestureTest.cpp: the pinch and drag gesture sources on a UI surface, fed with the engine's
// pointer events, and the camera move between two poses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "input/LerpCameraController.h"
#include "input/PanZoom.h"
#include "input/PinchZoom.h"

namespace nibblewick {
namespace {

using engine::PointerEvent;
using engine::Vector2;
using Phase = engine::PointerEvent::Phase;

// A 1080 x 1920 screen whose upper half is the gesture surface; the lower half is no UI.
class GestureTest : public ::testing::Test {
 protected:
  GestureTest() {
    engine::GameObject& canvas =
        engine.Scenes().ActiveScene().CreateObject("Canvas", std::make_shared<engine::RectTransform>());
    canvas.AddComponent<engine::Canvas>();
    surface = &canvas.CreateChild("Surface");
    auto& rt = static_cast<engine::RectTransform&>(surface->transform());
    // Anchors count y from the bottom, so 0.5 to 1 is the upper half; pointer events count y from
    // the top, so the surface takes y from 0 to 960 on a screen 1920 high. With a zero size delta
    // the rect is exactly its anchor box.
    rt.SetAnchors({0, 0.5f}, {1, 1});
    rt.SetSizeDelta({0, 0});
    surface->AddComponent<engine::Image>();
  }
  // Pushes the whole list before the one step, so events given together fall in the same frame; an
  // empty list just lets a frame pass.
  void Frame(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) engine.Pointers().Push(e);
    engine.Step(1.0f / 60);
  }

  engine::Engine engine;
  engine::GameObject* surface = nullptr;
};

struct PinchLog {
  int starts = 0, courses = 0, ends = 0;
  PinchZoomData last;
};

class PinchZoomTest : public GestureTest {
 protected:
  PinchZoomTest() {
    pinch = &surface->AddComponent<PinchZoom>();
    pinch->onPinchZoomStarEvent.Add([this](const PinchZoomData& d) { ++log.starts, log.last = d; });
    pinch->onPinchZoomEvent.Add([this](const PinchZoomData& d) { ++log.courses, log.last = d; });
    pinch->onPinchZoomEndEvent.Add([this](const PinchZoomData& d) { ++log.ends, log.last = d; });
  }
  PinchZoom* pinch = nullptr;
  PinchLog log;
};

TEST_F(PinchZoomTest, TwoFingersOnTheSurfaceStartReportAndEndOnce) {
  Frame({{1, Phase::Down, {100, 100}}});
  EXPECT_EQ(log.starts, 0);
  Frame({{2, Phase::Down, {300, 300}}});
  EXPECT_EQ(log.starts, 1);
  EXPECT_EQ(log.courses, 1) << "the course is reported in the same frame";
  Frame({{1, Phase::Move, {50, 80}}});
  EXPECT_EQ(log.courses, 2);
  EXPECT_EQ(log.last.initialPosition1.x, 100);
  EXPECT_EQ(log.last.initialPosition2.x, 300);
  EXPECT_EQ(log.last.currentPosition1.x, 50);
  EXPECT_EQ(log.last.currentPosition2.x, 300);
  // The lift comes at 310, not at the 300 last seen, so the check below holds only if the end
  // report carries the position of the Up event itself.
  Frame({{2, Phase::Up, {310, 300}}});
  EXPECT_EQ(log.ends, 1);
  EXPECT_EQ(log.last.currentPosition2.x, 310);
  Frame({{1, Phase::Up, {50, 80}}});
  EXPECT_EQ(log.ends, 1) << "lifting the first finger afterwards raises nothing";
  EXPECT_EQ(log.courses, 2);
  EXPECT_TRUE(pinch->map.empty());
}

TEST_F(PinchZoomTest, AThirdFingerPausesTheReportsAndFingersOffTheSurfaceDoNotCount) {
  Frame({{1, Phase::Down, {100, 100}}, {2, Phase::Down, {200, 200}}});
  Frame({{3, Phase::Down, {300, 300}}});
  EXPECT_EQ(log.starts, 1);
  const int courses = log.courses;
  Frame({});
  EXPECT_EQ(log.courses, courses);
  EXPECT_EQ(pinch->map.size(), 3u);
  Frame({{4, Phase::Down, {500, 1800}}});  // below the surface
  EXPECT_EQ(pinch->map.size(), 3u);
  // An end is raised when two fingers become one, not when three become two; the remaining pair
  // reports again in the very frame of the lift, without having to move.
  Frame({{3, Phase::Up, {300, 300}}});
  EXPECT_EQ(log.ends, 0) << "three were held";
  EXPECT_EQ(log.courses, courses + 1) << "two again: reported from that frame on";
  Frame({{1, Phase::Up, {0, 0}}, {2, Phase::Up, {0, 0}}, {4, Phase::Up, {0, 0}}});  // the count is process-wide
}

struct DragCase {
  const char* name;
  Vector2 to;  // from (500, 500)
  MoveAxis axis;
  MoveDir dir;
  // 1 for up and right, -1 for down and left; the end report carries 0 whatever the drag was.
  int sign;
};

class PanZoomTest : public GestureTest, public ::testing::WithParamInterface<DragCase> {
 protected:
  PanZoomTest() {
    pan = &surface->AddComponent<PanZoom>();
    pan->onPanZoomStarEvent.Add([this](const PanZoomData& d) { reports.push_back("start"), last = d; });
    pan->onPanZoomEvent.Add([this](const PanZoomData& d) { reports.push_back("drag"), last = d; });
    pan->onPanZoomEndNativeEvent = [this](const PanZoomData& d) { reports.push_back("end"), last = d; };
  }
  PanZoom* pan = nullptr;
  std::vector<std::string> reports;
  PanZoomData last;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DragCase; without it a failure prints the parameter as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

TEST_P(PanZoomTest, TheMainDirectionOfADrag) {
  const DragCase& c = GetParam();
  // The move is exactly the threshold long, which pins down that reaching it is enough. The start
  // and the first drag report come in the same frame.
  Frame({{0, Phase::Down, {500, 500}}, {0, Phase::Move, {500, 500 + PanZoom::kDragThreshold}}});
  ASSERT_EQ(reports, (std::vector<std::string>{"start", "drag"}));
  // The drag is measured from where the threshold was reached, not from the press, so the case's
  // offset is added to this point. Measured from the press, DiagonalIsHorizontal would be 100
  // across and 100 plus the threshold down, and come out vertical.
  const Vector2 begin{500, 500 + PanZoom::kDragThreshold};
  Frame({{0, Phase::Move, begin + (c.to - Vector2{500, 500})}});
  EXPECT_EQ(last.moveAxis, c.axis);
  EXPECT_EQ(last.moveDir, c.dir);
  EXPECT_EQ(last.dirSign, c.sign);
  EXPECT_EQ(last.initialPosition1.y, begin.y);
  Frame({{0, Phase::Up, {1, 2}}});
  EXPECT_EQ(reports.back(), "end");
  EXPECT_EQ(last.currentPosition1.x, 1);
  EXPECT_EQ(last.dirSign, 0);
  EXPECT_FALSE(pan->InitialEvent);
}

// Screen y grows downwards, so going from 500 to 400 is Up. The 10 pixel drift in Down, Left and
// Right must lose to the 100 pixels along the main axis, and an exact tie, 100 against 100, goes
// to horizontal.
INSTANTIATE_TEST_SUITE_P(
    Directions, PanZoomTest,
    ::testing::Values(DragCase{"Up", {500, 400}, MoveAxis::Vertical, MoveDir::Up, 1},
                      DragCase{"Down", {510, 600}, MoveAxis::Vertical, MoveDir::Down, -1},
                      DragCase{"Left", {400, 510}, MoveAxis::Horizontal, MoveDir::Left, -1},
                      DragCase{"Right", {600, 490}, MoveAxis::Horizontal, MoveDir::Right, 1},
                      DragCase{"DiagonalIsHorizontal", {400, 600}, MoveAxis::Horizontal, MoveDir::Left, -1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GestureTest, ASmallMoveOrAPressOffTheSurfaceIsNoDrag) {
  auto& pan = surface->AddComponent<PanZoom>();
  int reports = 0;
  pan.onPanZoomStarNativeEvent = [&reports](const PanZoomData&) { ++reports; };
  Frame({{0, Phase::Down, {500, 500}}, {0, Phase::Move, {505, 503}}, {0, Phase::Up, {505, 503}}});
  // The press at y 1500 is below the surface, which ends at 960. The finger then moves 500 pixels
  // and lifts over the surface at 900: where the press landed decides, not where the finger goes.
  Frame({{0, Phase::Down, {500, 1500}}, {0, Phase::Move, {500, 1000}}, {0, Phase::Up, {500, 900}}});
  EXPECT_EQ(reports, 0);
}

TEST(LerpCameraController, MovesBetweenThePosesWithinZeroToOne) {
  engine::Engine engine;
  engine::Transform& from = engine.CreateObject("From").transform();
  engine::Transform& to = engine.CreateObject("To").transform();
  engine::Transform& camera = engine.CreateObject("Camera").transform();
  from.SetPosition({0, 0, 0});
  to.SetPosition({10, 2, 0});
  to.SetRotation(engine::Quaternion::Euler(0, 90, 0));
  LerpCameraController move(from, to, camera);
  to.SetPosition({100, 100, 100});  // the poses were taken at construction
  move.Lerp(0.5f);
  EXPECT_FLOAT_EQ(camera.Position().x, 5);
  EXPECT_FLOAT_EQ(camera.Position().y, 1);
  EXPECT_NEAR(camera.EulerAngles().y, 45, 1e-3);
  // Fractions outside 0 to 1 are clamped: 7 acts as 1 and gives x 10 rather than 70, and -1 below
  // acts as 0.
  move.Lerp(7);
  EXPECT_FLOAT_EQ(camera.Position().x, 10);
  EXPECT_NEAR(camera.EulerAngles().y, 90, 1e-3);
  move.Lerp(-1);
  EXPECT_FLOAT_EQ(camera.Position().x, 0);
}

TEST(LerpCameraController, TakesTheShorterWayRoundEvenFromTheNegatedQuaternion) {
  engine::Engine engine;
  engine::Transform& camera = engine.CreateObject("Camera").transform();
  const engine::Quaternion a = engine::Quaternion::Euler(0, 10, 0);
  const engine::Quaternion b = engine::Quaternion::Euler(0, 30, 0);
  // A quaternion and its negation are the same rotation but opposite points in four dimensions.
  // Blended as it stands, the midpoint would be a yaw of 200 degrees instead of 20, so the
  // controller has to flip one sign first.
  const engine::Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
  LerpCameraController move({0, 0, 0}, a, {0, 0, 0}, negatedB, camera);
  move.Lerp(0.5f);
  EXPECT_NEAR(camera.EulerAngles().y, 20, 1e-2);
}

}  // namespace
}  // namespace nibblewick
