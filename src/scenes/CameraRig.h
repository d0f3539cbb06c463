// CameraRig.h: the zoom and framing every mini-game camera carries: the view shows the scene's
// box whole between the HUD and the upgrade tray on any screen shape, and a pinch or the wheel
// zooms from there down to a closer view, centred on the box.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/render/Camera.h"

namespace nibblewick::scenes {

// The box a mini-game keeps whole in view: centre and size in world metres.
struct SceneBox {
  engine::Vector3 centre;
  engine::Vector3 size;
};

// Call with the camera posed and its field of view authored as the fully zoomed-out one;
// closestFieldOfView (degrees) sets how much closer the zoom goes, as a ratio to it.
void AddZoomAndFraming(engine::Camera& camera, float closestFieldOfView, SceneBox scene);

}  // namespace nibblewick::scenes
