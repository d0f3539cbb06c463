// CameraFraming.cpp
#include "input/CameraFraming.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/numbers/Math.h"

namespace nibblewick {

float CameraFraming::FramedFieldOfView(float referenceFieldOfView, float aspect) const {
  if (aspect <= 0 || aspect >= referenceAspect) return referenceFieldOfView;
  const float halfHeight = std::tan(referenceFieldOfView * engine::kDegToRad / 2) * referenceAspect / aspect;
  return 2 * std::atan(halfHeight) / engine::kDegToRad;
}

void CameraFraming::Frame() {
  engine::Camera* lens = camera.Get();
  if (lens == nullptr) return;
  // One scale for the whole zoom range, taken at the view that shows the whole scene, so a
  // zoom between two frames never changes it.
  const float scale = FramedFieldOfView(referenceFieldOfView, lens->Aspect()) / referenceFieldOfView;
  if (std::abs(scale - appliedScale_) < 1e-5f) return;
  const float change = scale / appliedScale_;
  lens->SetFieldOfView(lens->FieldOfView() * change);
  if (PanZoom1* bounds = zoom.Get()) {
    bounds->zoomOutMin *= change;
    bounds->zoomOutMax *= change;
  }
  appliedScale_ = scale;
}

}  // namespace nibblewick
