// Matrix4.h: the 4x4 matrices the GL renderer feeds its shaders: model poses, the camera's view
// and a perspective projection for the engine's camera convention (+Z forward, +Y up, +X right).
// Column-major, as GL reads them; pure arithmetic, so it is tested without a GL context.
#pragma once

#include <array>

#include "engine/numbers/Math.h"

namespace nibblewick::platform {

struct Matrix4 {
  std::array<float, 16> m{};  // column-major: m[column * 4 + row]

  static Matrix4 Identity();
  // Translation * rotation * scale: an object's local-to-world pose.
  static Matrix4 Pose(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale);
  // World to eye space of a camera at position with the given rotation (the inverse of its pose).
  static Matrix4 View(engine::Vector3 position, engine::Quaternion rotation);
  // Eye space (looking along +Z) to clip space; the depth range near..far maps to -1..1. The
  // lens shift (viewport units, as engine::Camera::LensShift) moves the optical axis off the
  // screen's centre.
  static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip,
                             engine::Vector2 lensShift = {});

  float At(int row, int column) const {
    return m[static_cast<std::size_t>(column) * 4 + static_cast<std::size_t>(row)];
  }
  float& At(int row, int column) { return m[static_cast<std::size_t>(column) * 4 + static_cast<std::size_t>(row)]; }
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
  // The homogeneous product with (p, 1).
  std::array<float, 4> Apply(engine::Vector3 p) const;
  // Inverse transpose of the upper 3x3, column-major, for normals under non-uniform scale;
  // the identity when the matrix is singular (such an object has no visible surface).
  std::array<float, 9> NormalMatrix() const;
};

}  // namespace nibblewick::platform
