// CameraRig.h: the zoom and framing every mini-game camera carries: a pinch or the wheel zooms
// from the authored view (the whole scene on a 9:16 screen) down to a closer one, and the view
// widens on taller screens so the scene keeps its width.
#pragma once

#include "engine/render/Camera.h"

namespace nibblewick::scenes {

// Call once the camera's field of view shows the whole scene; closestFieldOfView in degrees.
void AddZoomAndFraming(engine::Camera& camera, float closestFieldOfView);

}  // namespace nibblewick::scenes
