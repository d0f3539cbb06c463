// LerpCameraController.cpp
#include "input/LerpCameraController.h"

#include <cmath>

namespace nibblewick {
namespace {

// Places a transform between two poses that the constructors copy as plain values. Lerp clamps the
// progress, blends the positions in a straight line and hands the rotations to Nlerp. It starts
// from the stored ends and not from the current pose, so progress may jump, repeat or run
// backwards without drift.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
  // q and -q are the same rotation; blending towards the nearer one takes the shorter way.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  const float s = dot < 0 ? -1.0f : 1.0f;
  engine::Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                       a.w + (s * b.w - a.w) * t};
  // Blending unit quaternions shortens them: halfway between rotations 90 degrees apart the length
  // is about 0.92, so it is scaled back to 1.
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

LerpCameraController::LerpCameraController(const engine::Transform& from, const engine::Transform& to,
                                           engine::Transform& moved)
    : LerpCameraController(from.Position(), from.Rotation(), to.Position(), to.Rotation(), moved) {}

LerpCameraController::LerpCameraController(engine::Vector3 startPosition, engine::Quaternion startRotation,
                                           engine::Vector3 endPosition, engine::Quaternion endRotation,
                                           engine::Transform& moved)
    : rfrom(startRotation), rto(endRotation), pfrom(startPosition), pto(endPosition), target(moved) {}

void LerpCameraController::Lerp(float progress) {
  engine::Transform* moved = target.Get();
  // Once the moved transform is gone, further calls do nothing.
  if (moved == nullptr) return;
  const float t = engine::Clamp01(progress);
  moved->SetPosition(engine::Vector3::Lerp(pfrom, pto, t));
  moved->SetRotation(Nlerp(rfrom, rto, t));
}

}  // namespace nibblewick
