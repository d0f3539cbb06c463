// PanZoom1.h: zooms a mini-game's camera with a two-finger pinch or the mouse wheel, between
// two field-of-view bounds: spreading the fingers or scrolling away from the user narrows the
// view (zooms in). A component of the mini-game scene; runs in the update phase, after the
// frame's pointer input was dispatched.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick {

class PanZoom1 : public engine::Component {
 public:
  PanZoom1() = default;
  PanZoom1(const PanZoom1&) = default;

  float zoomOutMin = 1;              // degrees of vertical field of view, fully zoomed in
  float zoomOutMax = 8;              // degrees, fully zoomed out
  engine::Ref<engine::Camera> cam1;  // zoomed together; either may be absent
  engine::Ref<engine::Camera> cam2;

  // Narrows each camera's field of view by increment degrees, within the bounds.
  void Zoom(float increment);

 protected:
  void Update() override;
  void VisitRefs(engine::RefVisitor& visit) override { visit(cam1, cam2); }
};

}  // namespace nibblewick
