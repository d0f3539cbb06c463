// PanZoom1SdlTest.cpp: the camera zoom driven by synthetic SDL finger and wheel events, passed
// through the window's real SDL translation into the engine's pointer input.
#include <gtest/gtest.h>

#include <vector>

#include "../platform/sdl/SdlEvents.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerInput.h"
#include "input/PanZoom1.h"
#include "platform/sdl/SdlInputTranslator.h"

namespace nibblewick::platform {
namespace {

// SDL gives finger positions as fractions of the window, so a step of 0.1 is 108 pixels across and
// 192 down.
constexpr float kWidth = 1080, kHeight = 1920;  // drawable pixels, also the window's size

using nibblewick::testing::Finger;

SDL_Event Wheel(float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // The notches go into both fields: preciseY keeps a fraction, y drops it.
  e.wheel.preciseY = notches;
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.direction = direction;
  return e;
}

class PanZoom1SdlTest : public ::testing::Test {
 protected:
  PanZoom1SdlTest() {
    engine.SetScreenSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    zoom = &engine.CreateObject("Zoom").AddComponent<PanZoom1>();
    // The bounds are fields of view in degrees, so the smaller one is the closest zoom; the camera
    // starts between them at 30.
    zoom->zoomOutMin = 20;
    zoom->zoomOutMax = 45;
    zoom->cam1 = AddCamera("Camera1", 30);
  }

  engine::Camera& AddCamera(const char* name, float fov) {
    auto& camera = engine.CreateObject(name).AddComponent<engine::Camera>();
    camera.SetFieldOfView(fov);
    return camera;
  }

  // Everything SDL reported during one frame, then the frame.
  void Frame(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events) {
      // An event may give a pointer event, wheel notches or neither, so both are asked for, and
      // all input is pushed before the step that reads it.
      if (auto pointer = translator.Translate(event, {kWidth, kHeight}, {kWidth, kHeight})) {
        engine.Pointers().Push(*pointer);
      }
      if (auto notches = SdlInputTranslator::WheelNotches(event)) engine.Pointers().PushScroll(*notches);
    }
    engine.Step(1.0f / 60);
  }
  float Fov() const { return zoom->cam1->FieldOfView(); }

  engine::Engine engine;
  SdlInputTranslator translator;
  PanZoom1* zoom = nullptr;
};

TEST_F(PanZoom1SdlTest, SpreadingTwoFingersZoomsInByTheGrowthOfTheirDistance) {
  Frame({Finger(SDL_FINGERDOWN, 7, 0.3f, 0.5f), Finger(SDL_FINGERDOWN, 9, 0.7f, 0.5f)});
  EXPECT_FLOAT_EQ(Fov(), 30) << "pressing is no pinch";
  // 432 pixels apart, then 648: 2.16 degrees narrower.
  Frame({Finger(SDL_FINGERMOTION, 7, 0.2f, 0.5f), Finger(SDL_FINGERMOTION, 9, 0.8f, 0.5f)});
  EXPECT_NEAR(Fov(), 30 - 2.16f, 1e-3);
  // The zoom follows the change since the frame before, not since the press; otherwise the held
  // spread would take off another 2.16 degrees here.
  Frame({});
  EXPECT_NEAR(Fov(), 30 - 2.16f, 1e-3) << "still fingers do not zoom";
  Frame({Finger(SDL_FINGERMOTION, 7, 0.3f, 0.5f), Finger(SDL_FINGERMOTION, 9, 0.7f, 0.5f)});
  EXPECT_NEAR(Fov(), 30, 1e-3) << "pinching back zooms out as far";
}

TEST_F(PanZoom1SdlTest, AWidePinchStopsAtTheBoundAndKeepsNoExcess) {
  // The fingers start 22 pixels apart and spread to 2,203, which asks for 21.8 degrees: 30 would
  // fall to 8.2 and is held at 20.
  Frame({Finger(SDL_FINGERDOWN, 1, 0.0f, 0.0f), Finger(SDL_FINGERDOWN, 2, 0.01f, 0.01f)});
  Frame({Finger(SDL_FINGERMOTION, 1, 0.0f, 0.0f), Finger(SDL_FINGERMOTION, 2, 1.0f, 1.0f)});
  EXPECT_FLOAT_EQ(Fov(), 20);
  // Closing the diagonal again (2,203 pixels) zooms out 22 degrees from the bound: the spread
  // beyond the bound was not kept.
  Frame({Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 2, 0.5f, 0.5f)});
  // Had the excess been kept, 8.2 plus 22.03 would give 30.2. The expected 42.03 lies below the
  // upper bound of 45, so that bound does not affect it.
  EXPECT_NEAR(Fov(), 20 + 22.03f, 0.01);
}

TEST_F(PanZoom1SdlTest, OneOrThreeFingersDoNotZoom) {
  Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  Frame({Finger(SDL_FINGERMOTION, 1, 0.9f, 0.9f)});
  EXPECT_FLOAT_EQ(Fov(), 30);
  Frame({Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 3, 0.2f, 0.2f)});
  Frame({Finger(SDL_FINGERMOTION, 2, 0.0f, 0.0f), Finger(SDL_FINGERMOTION, 3, 1.0f, 1.0f)});
  EXPECT_FLOAT_EQ(Fov(), 30);
  Frame({Finger(SDL_FINGERUP, 1, 0.9f, 0.9f)});
  // Fingers 2 and 3 close from 2,203 pixels to 1,983, which widens the view by about 2.2 degrees.
  Frame({Finger(SDL_FINGERMOTION, 2, 0.1f, 0.1f)});
  EXPECT_GT(Fov(), 30) << "once a finger lifts, the other two pinch";
}

TEST_F(PanZoom1SdlTest, TheWheelZoomsOneDegreePerNotchWhateverTheScrollSetting) {
  Frame({Wheel(2)});
  EXPECT_FLOAT_EQ(Fov(), 28);
  // The sign is turned back for a flipped report: -1 counts as 1 and narrows 28 to 27.
  Frame({Wheel(-1, SDL_MOUSEWHEEL_FLIPPED)});
  EXPECT_FLOAT_EQ(Fov(), 27) << "a flipped report means the same gesture";
  Frame({});
  EXPECT_FLOAT_EQ(Fov(), 27) << "a notch counts in one frame only";
  Frame({Wheel(-100)});
  EXPECT_FLOAT_EQ(Fov(), 45);
}

TEST_F(PanZoom1SdlTest, BothCamerasZoomByTheSameIncrementWithinTheBounds) {
  zoom->cam2 = AddCamera("Camera2", 44);
  // Each camera is held to the bounds by itself: 30 becomes 33, while 44 would become 47 and stops
  // at 45. The 30 notches below would then give 3 and 15, and both stop at 20.
  Frame({Wheel(-3)});
  EXPECT_FLOAT_EQ(zoom->cam1->FieldOfView(), 33);
  EXPECT_FLOAT_EQ(zoom->cam2->FieldOfView(), 45);
  Frame({Wheel(30)});
  EXPECT_FLOAT_EQ(zoom->cam1->FieldOfView(), 20);
  EXPECT_FLOAT_EQ(zoom->cam2->FieldOfView(), 20);
}

}  // namespace
}  // namespace nibblewick::platform
