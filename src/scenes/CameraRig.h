// CameraRig.h: the zoom and framing every mini-game camera carries: the view shows the scene's
// boxes whole between the HUD and the upgrade tray on any screen shape, and a pinch or the wheel
// zooms from there down to a closer view, centred on them.
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "input/CameraFraming.h"

namespace nibblewick::scenes {

// Call with the camera posed and its field of view authored as the fully zoomed-out one;
// closestFieldOfView (degrees) sets how much closer the zoom goes, as a ratio to it.
void AddZoomAndFraming(engine::Camera& camera, float closestFieldOfView, std::vector<SceneBox> scene);

// The "Main Camera" object of a mini-game's scene: at position, looking at lookAt (world metres),
// with every mini-game's lens and the zoom and framing that keep the framed boxes whole in view.
// Returns its lens.
engine::Camera& AddMainCamera(engine::Scene& scene, engine::Vector3 position, engine::Vector3 lookAt,
                              std::vector<SceneBox> framed);

}  // namespace nibblewick::scenes
