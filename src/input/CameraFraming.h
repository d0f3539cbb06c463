// CameraFraming.h: keeps a mini-game's whole scene in view between the HUD and the upgrade tray
// on any screen shape. The scene is a few authored boxes in the world (a round plate is better
// told by a wide flat box and a narrower deep one than by one box round both); the framing
// widens or narrows
// the camera's vertical field of view so the box just fits the free band (the screen less the
// safe-area insets and the UI's covers, see ViewCover) and the full width, and shifts the lens so
// the box's centre sits at the band's centre. The framing never moves or turns the camera. The
// zoom's bounds follow: fully zoomed out shows the whole box, fully zoomed in keeps the authored
// ratio, and the lens shift is renewed every frame, so zooming stays centred on the band's
// centre. The box is measured from the camera's pose when the band or the screen's shape
// changes, not every frame, so whatever moves the camera in between (LerpCameraController) moves
// the picture as it means to. A component of the mini-game's camera; runs after the zoom
// (LateUpdate), before the frame is drawn.
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "input/PanZoom1.h"
#include "input/ViewCover.h"

namespace nibblewick {

// A box of the scene, in world metres.
struct SceneBox {
  engine::Vector3 centre;
  engine::Vector3 size;
};

// Where boxes lie in a camera's view: the extremes of x / z and y / z over its corners in the
// camera's own frame (the tangents of their directions off the optical axis).
struct ViewTangents {
  float left = 0, right = 0, bottom = 0, top = 0;
};

// The boxes together as the camera at eye sees them; corners closer than nearClip count as at
// nearClip.
ViewTangents TangentsOf(const engine::Transform& eye, float nearClip, const std::vector<SceneBox>& boxes);

// The tangent of half the vertical field of view at which tangents just fit inside band (less
// margin of its height at each end) and inside the width (less margin of it at each side) of a
// screen of this aspect (width over height).
float FittingHalfHeight(const ViewTangents& tangents, ViewBand band, float aspect, float margin);

// The lens shift that puts the middle of tangents at the middle of band and of the width, at
// this half-height tangent.
engine::Vector2 CentringLensShift(const ViewTangents& tangents, ViewBand band, float aspect, float halfHeight);

class CameraFraming : public engine::Component {
 public:
  CameraFraming() = default;
  CameraFraming(const CameraFraming&) = default;

  std::vector<SceneBox> scene;  // what must be seen whole: all of these boxes
  float margin = 0.03f;         // of the band's height and of the screen's width, at each side
  engine::Ref<engine::Camera> camera;
  engine::Ref<PanZoom1> zoom;  // its bounds follow the framing; may be absent

 protected:
  // Takes the authored zoom: the camera's field of view and the zoom's bounds are read as
  // fully zoomed out showing the scene, and the UI's covers are gathered once.
  void Start() override;
  void LateUpdate() override { Frame(); }
  void VisitRefs(engine::RefVisitor& visit) override { visit(camera, zoom, covers_); }

 private:
  void Frame();
  // Measures the box from the camera's pose and fits the fully zoomed-out view to it.
  void Measure(engine::Camera& lens, ViewBand band, float aspect);
  // Rescales the field of view and the zoom's bounds to a new fully zoomed-out half-height.
  void Refit(engine::Camera& lens, float halfHeight);

  std::vector<engine::Ref<ViewCover>> covers_;
  ViewBand measuredBand_{-1, -1};  // the band and aspect the box was last measured for
  float measuredAspect_ = -1;
  ViewTangents tangents_;       // the box as the camera saw it then
  float fittedHalfHeight_ = 0;  // tangent of half the fully zoomed-out field of view now applied
  float closestRatio_ = 1;      // fully zoomed-in over fully zoomed-out half-height tangent
};

}  // namespace nibblewick
