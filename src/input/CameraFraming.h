// CameraFraming.h: keeps a mini-game's whole scene in view on any screen shape. The camera and
// its zoom bounds are authored for a reference shape (a 9:16 portrait phone); on a narrower
// (taller) screen the vertical field of view widens so the scene keeps its width, and on a
// wider one it stays, so the world fills the extra width. A component of the mini-game's
// camera; runs after the zoom (LateUpdate), before the frame is drawn.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "input/PanZoom1.h"

namespace nibblewick {

class CameraFraming : public engine::Component {
 public:
  CameraFraming() = default;
  CameraFraming(const CameraFraming&) = default;

  float referenceAspect = 9.0f / 16;  // width over height the camera was authored for
  float referenceFieldOfView = 45;    // degrees, vertical: the whole scene on the reference shape
  engine::Ref<engine::Camera> camera;
  engine::Ref<PanZoom1> zoom;  // its bounds follow the framing; may be absent

  // The vertical field of view, in degrees, that shows on a screen of this aspect what
  // referenceFieldOfView shows on the reference shape.
  float FramedFieldOfView(float referenceFieldOfView, float aspect) const;

 protected:
  void Start() override { Frame(); }
  void LateUpdate() override { Frame(); }
  void VisitRefs(engine::RefVisitor& visit) override { visit(camera, zoom); }

 private:
  // Scales the camera's field of view and the zoom bounds when the screen's shape changed.
  void Frame();

  float appliedScale_ = 1;  // of the authored field of view, for the current screen shape
};

}  // namespace nibblewick
