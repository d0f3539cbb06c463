// CameraFraming.cpp: fitting the scene's box to the free band with a shifted lens.
#include "input/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Transform.h"

namespace nibblewick {
namespace {

// Fits the camera to the scene's boxes in view tangents, offsets divided by depth. TangentsOf
// finds the span the boxes cover, FittingHalfHeight the view that holds it, and CentringLensShift
// the shift that puts its middle in the free band. Start has to run before Frame, because it sets
// the fitted half height that later zoom ratios are divided by.
float HalfHeightOf(float fieldOfViewDegrees) { return std::tan(fieldOfViewDegrees * engine::kDegToRad / 2); }
float FieldOfViewOf(float halfHeight) { return 2 * std::atan(halfHeight) / engine::kDegToRad; }

}  // namespace

ViewTangents TangentsOf(const engine::Transform& eye, float nearClip, const std::vector<SceneBox>& boxes) {
  const engine::Quaternion toEye = eye.Rotation().Inverse();
  // Starts inside out, so the first corner replaces all four limits.
  ViewTangents t{1e9f, -1e9f, 1e9f, -1e9f};
  for (const SceneBox& box : boxes) {
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of corner pick the signs of x, y and z: corner 5 is +x, -y, +z.
      const engine::Vector3 offset{(corner & 1 ? 0.5f : -0.5f) * box.size.x, (corner & 2 ? 0.5f : -0.5f) * box.size.y,
                                   (corner & 4 ? 0.5f : -0.5f) * box.size.z};
      const engine::Vector3 local = toEye * (box.centre + offset - eye.Position());
      // Keeps a corner beside or behind the eye from dividing by zero or flipping its sign.
      const float depth = std::max(local.z, nearClip);
      t.left = std::min(t.left, local.x / depth);
      t.right = std::max(t.right, local.x / depth);
      t.bottom = std::min(t.bottom, local.y / depth);
      t.top = std::max(t.top, local.y / depth);
    }
  }
  return boxes.empty() ? ViewTangents{} : t;
}

// A tangent span s shows as s / (2 halfHeight) of the screen's height, and as
// s / (2 halfHeight aspect) of its width.
float FittingHalfHeight(const ViewTangents& tangents, ViewBand band, float aspect, float margin) {
  // The margin comes off both ends: a span of 0.8 in a band of 0.5 with margin 0.1 gives 0.8 / (2
  // * 0.5 * 0.8) = 1, a 90 degree view.
  const float tall = (tangents.top - tangents.bottom) / (2 * band.Height() * (1 - 2 * margin));
  const float wide = (tangents.right - tangents.left) / (2 * aspect * (1 - 2 * margin));
  return std::max({tall, wide, 1e-4f});
}

engine::Vector2 CentringLensShift(const ViewTangents& tangents, ViewBand band, float aspect, float halfHeight) {
  const float middleX = (tangents.left + tangents.right) / 2;
  const float middleY = (tangents.bottom + tangents.top) / 2;
  return {-middleX / (2 * halfHeight * aspect), band.Centre() - 0.5f - middleY / (2 * halfHeight)};
}

void CameraFraming::Start() {
  covers_.clear();
  for (ViewCover* cover : engine().FindObjectsOfType<ViewCover>(true)) covers_.emplace_back(cover);
  const engine::Camera* lens = camera.Get();
  if (lens == nullptr) return;
  const PanZoom1* bounds = zoom.Get();
  fittedHalfHeight_ = HalfHeightOf(bounds != nullptr ? bounds->zoomOutMax : lens->FieldOfView());
  if (bounds != nullptr) closestRatio_ = HalfHeightOf(bounds->zoomOutMin) / fittedHalfHeight_;
  Frame();
}

void CameraFraming::Frame() {
  engine::Camera* lens = camera.Get();
  if (lens == nullptr || fittedHalfHeight_ <= 0) return;
  const ViewBand band = FreeViewBand(engine().GetScreen(), covers_);
  const float aspect = lens->Aspect();
  // Moving the camera or the boxes alone does not trigger a new measurement.
  if (band.bottom != measuredBand_.bottom || band.top != measuredBand_.top || aspect != measuredAspect_) {
    Measure(*lens, band, aspect);
  }
  // Set even without a new measurement, since zooming changes the half height the shift depends
  // on.
  lens->SetLensShift(CentringLensShift(tangents_, band, aspect, HalfHeightOf(lens->FieldOfView())));
}

void CameraFraming::Measure(engine::Camera& lens, ViewBand band, float aspect) {
  tangents_ = TangentsOf(lens.transform(), lens.NearClip(), scene);
  const float fitted = FittingHalfHeight(tangents_, band, aspect, margin);
  if (std::abs(fitted / fittedHalfHeight_ - 1) > 1e-5f) Refit(lens, fitted);
  measuredBand_ = band;
  measuredAspect_ = aspect;
}

// The zoom in use keeps its magnification over the fully zoomed-out view: a zoomed-in view
// stays as close.
void CameraFraming::Refit(engine::Camera& lens, float halfHeight) {
  // With 0.5 fitted and 0.25 in use the ratio is 0.5, so a new fit of 0.8 shows 0.4, if
  // closestRatio_ allows it.
  const float zoomed = std::clamp(HalfHeightOf(lens.FieldOfView()) / fittedHalfHeight_, closestRatio_, 1.0f);
  const float widest = FieldOfViewOf(halfHeight);
  const float closest = FieldOfViewOf(halfHeight * closestRatio_);
  lens.SetFieldOfView(std::clamp(FieldOfViewOf(halfHeight * zoomed), closest, widest));
  if (PanZoom1* bounds = zoom.Get()) {
    bounds->zoomOutMin = closest;
    bounds->zoomOutMax = widest;
  }
  // Replaced last, because the ratio above needs the old value.
  fittedHalfHeight_ = halfHeight;
}

}  // namespace nibblewick
