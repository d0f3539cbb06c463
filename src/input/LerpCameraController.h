// LerpCameraController.h: moves a transform (a camera, usually) between two stored poses by a
// progress from 0 to 1. A plain object held by whoever drives the move; the target is weak.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class LerpCameraController {
 public:
  // The poses are the world positions and rotations of from and to at this moment.
  LerpCameraController(const engine::Transform& from, const engine::Transform& to, engine::Transform& moved);
  LerpCameraController(engine::Vector3 startPosition, engine::Quaternion startRotation, engine::Vector3 endPosition,
                       engine::Quaternion endRotation, engine::Transform& moved);

  // progress is clamped to [0, 1]; positions move linearly, rotations by normalised
  // linear interpolation along the shorter way.
  void Lerp(float progress);

  engine::Quaternion rfrom, rto;
  engine::Vector3 pfrom, pto;
  engine::Ref<engine::Transform> target;
};

}  // namespace nibblewick
