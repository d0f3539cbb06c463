// CameraRig.cpp
#include "scenes/CameraRig.h"

#include <utility>

#include "core/Tags.h"
#include "engine/scene/GameObject.h"
#include "input/PanZoom1.h"

namespace nibblewick::scenes {
namespace {

constexpr float kZoomedOutFieldOfView = 45;  // degrees, vertical, before the framing fits it to the screen
constexpr float kClosestFieldOfView = 20;    // degrees: how close the zoom goes, as a ratio to the above

}  // namespace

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

engine::Camera& AddMainCamera(engine::Scene& scene, engine::Vector3 position, engine::Vector3 lookAt,
                              std::vector<SceneBox> framed) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag(Tags::MainCamera);
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.SetFieldOfView(kZoomedOutFieldOfView);
  camera.transform().SetPosition(position);
  camera.transform().LookAt(lookAt);
  AddZoomAndFraming(lens, kClosestFieldOfView, std::move(framed));
  return lens;
}

}  // namespace nibblewick::scenes
