// Camera.h: a perspective camera looking along its transform's forward (+Z). Viewport points
// run from (0, 0) at the lower-left to (1, 1) at the upper-right, with z the distance in front.
// The lens may be shifted: the optical axis then meets the screen off its centre, which frames
// a scene in one part of the screen without turning the camera, and a field-of-view zoom stays
// centred on that point.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class Camera : public PassiveComponent {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClip() const { return nearClip_; }
  float FarClip() const { return farClip_; }
  void SetClipPlanes(float nearClip, float farClip) {
    nearClip_ = nearClip;
    farClip_ = farClip;
  }
  // The viewport point the optical axis passes through, less (0.5, 0.5); zero by default.
  Vector2 LensShift() const { return lensShift_; }
  void SetLensShift(Vector2 shift) { lensShift_ = shift; }
  // Width over height of the engine's screen.
  float Aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Screen pixels count from the top-left corner.
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screenPixel) const;

  // The first active camera tagged "MainCamera"; null when there is none.
  static Camera* Main(const class Engine& engine);

 protected:
  // Join and leave the engine's list of cameras.
  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60;
  float nearClip_ = 0.1f;
  float farClip_ = 1000;
  Vector2 lensShift_;  // viewport units
  ListSlot listSlot_;
};

}  // namespace nibblewick::engine
