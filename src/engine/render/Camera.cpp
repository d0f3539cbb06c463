// Camera.cpp: pinhole projection.
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/Engine.h"

namespace nibblewick::engine {

// Converts points between world space, the viewport and screen pixels. Both directions pass
// through the camera's local space with the same half-height and lens shift, so one undoes the
// other wherever z is not zero. The pixel methods wrap the viewport ones and flip y, and Main
// searches the list that enabling and disabling maintain.
float Camera::Aspect() const { return engine().GetScreen().Aspect(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = transform().Rotation().Inverse() * (world - transform().Position());
  const float halfHeight = std::tan(fieldOfView_ * kDegToRad / 2);
  // Only the divisor is replaced: the returned z stays 0. A negative depth is kept, so a point
  // behind the camera comes out mirrored and callers must check z.
  const float depth = local.z == 0 ? 1e-6f : local.z;
  const float x = local.x / (depth * halfHeight * Aspect());
  const float y = local.y / (depth * halfHeight);
  return {(x + 1) / 2 + lensShift_.x, (y + 1) / 2 + lensShift_.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float halfHeight = std::tan(fieldOfView_ * kDegToRad / 2);
  const Vector3 local{((viewport.x - lensShift_.x) * 2 - 1) * viewport.z * halfHeight * Aspect(),
                      ((viewport.y - lensShift_.y) * 2 - 1) * viewport.z * halfHeight, viewport.z};
  return transform().Position() + transform().Rotation() * local;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Vector2 size = engine().GetScreen().Size();
  return {v.x * size.x, (1 - v.y) * size.y};
}

Ray Camera::ScreenPointToRay(Vector2 screenPixel) const {
  const Vector2 size = engine().GetScreen().Size();
  // Any positive z gives the same direction, since x and y scale with it. On a 1080 by 1920
  // screen, pixel (540, 480) becomes viewport (0.5, 0.75).
  const Vector3 onNear = ViewportToWorldPoint({screenPixel.x / size.x, 1 - screenPixel.y / size.y, 1});
  return {transform().Position(), (onNear - transform().Position()).Normalized()};
}

// The first in enable order, as the scene's cameras are enabled in the order they are built.
Camera* Camera::Main(const Engine& engine) {
  Camera* main = nullptr;
  engine.Renderables().cameras.ForEach([&main](Camera& c) {
    if (main == nullptr && c.gameObject().CompareTag("MainCamera")) main = &c;
  });
  return main;
}

void Camera::OnEnable() { engine().Renderables().cameras.Join(*this, listSlot_); }
void Camera::OnDisable() { engine().Renderables().cameras.Leave(listSlot_); }

}  // namespace nibblewick::engine
