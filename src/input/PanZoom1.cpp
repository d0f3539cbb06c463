// PanZoom1.cpp
#include "input/PanZoom1.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick {
namespace {

// Turns pinches and wheel scrolling into degrees of field of view. Update works out the increment
// and Zoom applies it to whichever cameras are present, so spreading two fingers by 100 pixels
// takes 1 degree off each, down to zoomOutMin.
constexpr float kDegreesPerPixel = 0.01f;  // of change in the distance between the fingers

}  // namespace

void PanZoom1::Update() {
  const engine::PointerInput& pointers = engine().Pointers();
  const auto& touches = pointers.Touches();
  if (touches.size() == 2) {
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    // The previous distance is rebuilt from the touches' own deltas, so no pinch state is kept
    // between frames.
    const float before = engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    Zoom((engine::Vector2::Distance(a.position, b.position) - before) * kDegreesPerPixel);
  }
  // Runs every frame, even without scrolling, so a field of view outside the bounds is pulled back
  // in.
  Zoom(pointers.MouseScrollDelta());
}

void PanZoom1::Zoom(float increment) {
  for (const auto& ref : {cam1, cam2}) {
    if (engine::Camera* camera = ref.Get()) {
      camera->SetFieldOfView(std::clamp(camera->FieldOfView() - increment, zoomOutMin, zoomOutMax));
    }
  }
}

}  // namespace nibblewick
