// CameraRig.cpp
#include "scenes/CameraRig.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "input/PanZoom1.h"

namespace nibblewick::scenes {

void AddZoomAndFraming(engine::Camera& camera, float closestFieldOfView, std::vector<SceneBox> scene) {
  engine::GameObject& object = camera.gameObject();
  auto& zoom = object.AddComponent<PanZoom1>();
  zoom.zoomOutMin = closestFieldOfView;
  zoom.zoomOutMax = camera.FieldOfView();
  zoom.cam1 = camera;
  auto& framing = object.AddComponent<CameraFraming>();
  framing.scene = std::move(scene);
  framing.camera = camera;
  framing.zoom = zoom;
}

}  // namespace nibblewick::scenes
