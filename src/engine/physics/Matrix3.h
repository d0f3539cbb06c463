// Matrix3.h: the 3x3 matrix the integrator needs for inertia tensors (rows of Vector3).
// Internal to the physics code; game code works with Vector3 and Quaternion only.
#pragma once

#include "engine/numbers/Math.h"

namespace nibblewick::engine {

struct Matrix3 {
  Vector3 row0, row1, row2;

  static Matrix3 Zero() { return {}; }
  static Matrix3 Diagonal(Vector3 d) { return {{d.x, 0, 0}, {0, d.y, 0}, {0, 0, d.z}}; }
  // The rotation matrix of q: its columns are q's images of the axes.
  static Matrix3 FromRotation(Quaternion q) {
    const Vector3 c0 = q * Vector3::Right(), c1 = q * Vector3::Up(), c2 = q * Vector3::Forward();
    return {{c0.x, c1.x, c2.x}, {c0.y, c1.y, c2.y}, {c0.z, c1.z, c2.z}};
  }
  Matrix3 Transposed() const { return {{row0.x, row1.x, row2.x}, {row0.y, row1.y, row2.y}, {row0.z, row1.z, row2.z}}; }
  friend Vector3 operator*(const Matrix3& m, Vector3 v) {
    return {Vector3::Dot(m.row0, v), Vector3::Dot(m.row1, v), Vector3::Dot(m.row2, v)};
  }
  friend Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
    const Matrix3 bt = b.Transposed();
    return {bt * a.row0, bt * a.row1, bt * a.row2};
  }
  friend Matrix3 operator+(const Matrix3& a, const Matrix3& b) {
    return {a.row0 + b.row0, a.row1 + b.row1, a.row2 + b.row2};
  }
  friend Matrix3 operator*(const Matrix3& m, float s) { return {m.row0 * s, m.row1 * s, m.row2 * s}; }

  // Zero when the matrix is singular, so a body without extent simply does not turn.
  Matrix3 Inverse() const {
    const Vector3 c01 = Vector3::Cross(row1, row2), c12 = Vector3::Cross(row2, row0), c20 = Vector3::Cross(row0, row1);
    const float det = Vector3::Dot(row0, c01);
    if (std::fabs(det) < 1e-12f) return Zero();
    return Matrix3{c01, c12, c20}.Transposed() * (1.0f / det);
  }
};

}  // namespace nibblewick::engine
