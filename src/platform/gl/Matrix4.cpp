// Matrix4.cpp: construction and products of the renderer's matrices.
#include "platform/gl/Matrix4.h"

#include <cmath>

namespace nibblewick::platform {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Writes the rotation matrix of q into the upper 3x3 of out.
void SetRotation(Matrix4& out, Quaternion q) {
  // Holds for a unit quaternion only; another length would mix scale into the matrix. A quarter
  // turn about Y (w = y = 0.7071) gives yy = wy = 0.5, so z lands on +x.
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  out.At(0, 0) = 1 - 2 * (yy + zz);
  out.At(0, 1) = 2 * (xy - wz);
  out.At(0, 2) = 2 * (xz + wy);
  out.At(1, 0) = 2 * (xy + wz);
  out.At(1, 1) = 1 - 2 * (xx + zz);
  out.At(1, 2) = 2 * (yz - wx);
  out.At(2, 0) = 2 * (xz - wy);
  out.At(2, 1) = 2 * (yz + wx);
  out.At(2, 2) = 1 - 2 * (xx + yy);
}

}  // namespace

Matrix4 Matrix4::Identity() {
  Matrix4 r;
  for (int i = 0; i < 4; ++i) r.At(i, i) = 1;
  return r;
}

// Scales first, then rotates, then moves.
Matrix4 Matrix4::Pose(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4 r = Identity();
  SetRotation(r, rotation);
  const float s[3] = {scale.x, scale.y, scale.z};
  // Whole columns are scaled, so sizes follow the shape's own axes; scaling rows would stretch it
  // along the world's.
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) r.At(row, column) *= s[column];
  }
  r.At(0, 3) = position.x;
  r.At(1, 3) = position.y;
  r.At(2, 3) = position.z;
  return r;
}

// The inverse of an unscaled Pose: the camera's position lands on the origin, its forward on +z.
Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
  Matrix4 r = Identity();
  SetRotation(r, rotation.Inverse());
  const Vector3 t = rotation.Inverse() * -position;
  r.At(0, 3) = t.x;
  r.At(1, 3) = t.y;
  r.At(2, 3) = t.z;
  return r;
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip,
                             engine::Vector2 lensShift) {
  const float f = 1.0f / std::tan(verticalFovDegrees * engine::kDegToRad / 2);
  Matrix4 r;
  r.At(0, 0) = f / aspect;
  r.At(1, 1) = f;
  // Added to x / w and y / w: twice the shift, as clip space spans two units per screen.
  r.At(0, 2) = 2 * lensShift.x;
  r.At(1, 2) = 2 * lensShift.y;
  // Depth runs from -1 at nearClip to 1 at farClip after the division by w. With 1 and 3 the terms
  // are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3. The two distances must differ.
  r.At(2, 2) = (farClip + nearClip) / (farClip - nearClip);
  r.At(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
  r.At(3, 2) = 1;  // w is the distance in front of the camera
  return r;
}

// The product applies b first, then a.
Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, column);
      r.At(row, column) = sum;
    }
  }
  return r;
}

// Takes p as a point (w = 1) and leaves the division by w to the caller; under Perspective, w is
// zero or negative for points not in front of the camera.
std::array<float, 4> Matrix4::Apply(Vector3 p) const {
  std::array<float, 4> r{};
  for (int row = 0; row < 4; ++row)
    r[static_cast<std::size_t>(row)] = At(row, 0) * p.x + At(row, 1) * p.y + At(row, 2) * p.z + At(row, 3);
  return r;
}

std::array<float, 9> Matrix4::NormalMatrix() const {
  // Cofactors of the upper 3x3 are the inverse transpose times the determinant.
  auto a = [this](int row, int column) { return At(row, column); };
  std::array<float, 9> c{};  // column-major
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Wrapping the indices round builds in the cofactors' alternating signs.
      const int r0 = (row + 1) % 3, r1 = (row + 2) % 3, c0 = (column + 1) % 3, c1 = (column + 2) % 3;
      c[static_cast<std::size_t>(column) * 3 + static_cast<std::size_t>(row)] =
          a(r0, c0) * a(r1, c1) - a(r0, c1) * a(r1, c0);
    }
  }
  // Expands along row 0, whose cofactors sit at 0, 3 and 6.
  const float det = a(0, 0) * c[0] + a(0, 1) * c[3] + a(0, 2) * c[6];
  // A shape flattened to zero on an axis has no inverse; identity avoids dividing by zero.
  if (std::fabs(det) < 1e-12f) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (float& v : c) v /= det;
  return c;
}

}  // namespace nibblewick::platform
