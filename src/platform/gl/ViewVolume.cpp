// ViewVolume.cpp: the planes from the rows of the clip transform. A point p is inside where
// -w <= x, y, z <= w for (x, y, z, w) = viewProjection * (p, 1), and the band narrows y to
// bottom * w <= y <= top * w; each bound is a row combination that is positive inside.
#include "platform/gl/ViewVolume.h"

namespace nibblewick::platform {
namespace {

using engine::Vector3;

struct Row {
  float x, y, z, w;
};

Row RowOf(const Matrix4& m, int row) { return {m.At(row, 0), m.At(row, 1), m.At(row, 2), m.At(row, 3)}; }

// a * first + b * second, the plane it makes, scaled to a unit normal.
template <class Plane>
Plane Combined(Row first, float a, Row second, float b) {
  const Vector3 normal{a * first.x + b * second.x, a * first.y + b * second.y, a * first.z + b * second.z};
  const float offset = a * first.w + b * second.w;
  const float length = normal.Magnitude();
  if (length <= 0) return {{0, 0, 0}, 1};  // a degenerate bound keeps everything
  return {normal / length, offset / length};
}

}  // namespace

ViewVolume::ViewVolume(const Matrix4& viewProjection, float bottom, float top, float margin) {
  const Row x = RowOf(viewProjection, 0), y = RowOf(viewProjection, 1), z = RowOf(viewProjection, 2);
  const Row w = RowOf(viewProjection, 3);
  const float side = 1 + margin;
  planes_ = {Combined<Plane>(w, side, x, 1),                // x >= -side w
             Combined<Plane>(w, side, x, -1),               // x <= side w
             Combined<Plane>(y, 1, w, -(bottom - margin)),  // y >= (bottom - margin) w
             Combined<Plane>(w, top + margin, y, -1),       // y <= (top + margin) w
             Combined<Plane>(w, 1, z, 1),                   // z >= -w: in front of the near plane
             Combined<Plane>(w, 1, z, -1)};                 // z <= w: before the far plane
}

bool ViewVolume::MayShow(Vector3 centre, float radius) const {
  for (const Plane& p : planes_) {
    if (Vector3::Dot(p.normal, centre) + p.offset < -radius) return false;
  }
  return true;
}

}  // namespace nibblewick::platform
