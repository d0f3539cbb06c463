// ViewVolume.h: the part of the world a camera shows between two heights of the screen (the band
// the HUD and the tray leave), as six planes, for leaving out shapes that cannot reach a pixel of
// it before the driver pays for their vertices. Pure arithmetic on Matrix4, tested without a GL
// context.
#pragma once

#include <array>

#include "engine/numbers/Math.h"
#include "platform/gl/Matrix4.h"

namespace nibblewick::platform {

class ViewVolume {
 public:
  // What viewProjection shows between bottom and top, in normalised device y (-1 the screen's
  // bottom edge, 1 its top), widened on every side by `margin` of the same units.
  ViewVolume(const Matrix4& viewProjection, float bottom, float top, float margin);

  // False only when the sphere lies wholly outside; centre and radius in world units.
  bool MayShow(engine::Vector3 centre, float radius) const;

 private:
  struct Plane {
    engine::Vector3 normal;  // unit, towards the inside
    float offset = 0;        // Dot(normal, p) + offset is p's distance inside
  };
  std::array<Plane, 6> planes_;
};

}  // namespace nibblewick::platform
