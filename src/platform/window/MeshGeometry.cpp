// MeshGeometry.cpp: tessellation of the primitive shapes.
#include "platform/window/MeshGeometry.h"

#include <cmath>

#include "engine/numbers/Math.h"

namespace nibblewick::platform {
namespace {

constexpr int kSegments = 24;  // around the Y axis
constexpr int kCapRings = 8;   // from a cap's rim to its pole

using Vertex = MeshGeometry::Vertex;

std::uint16_t Add(MeshGeometry& g, float px, float py, float pz, float nx, float ny, float nz) {
  const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
  g.vertices.push_back(Vertex{{px, py, pz}, {nx / length, ny / length, nz / length}});
  return static_cast<std::uint16_t>(g.vertices.size() - 1);
}

void AddQuad(MeshGeometry& g, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  g.indices.insert(g.indices.end(), {a, b, c, a, c, d});
}

// Rings of kSegments + 1 vertices (the seam repeats), joined into a strip band by band.
void JoinRings(MeshGeometry& g, std::uint16_t first, int rings) {
  constexpr int stride = kSegments + 1;
  for (int r = 0; r + 1 < rings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      const auto at = [&](int ring, int seg) { return static_cast<std::uint16_t>(first + ring * stride + seg); };
      AddQuad(g, at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
    }
  }
}

float Angle(int segment) { return 2 * engine::kPi * static_cast<float>(segment) / kSegments; }

}  // namespace

MeshGeometry MeshGeometry::Box() {
  MeshGeometry g;
  // Each face: its normal axis and sign; the corners walk the other two axes.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      std::uint16_t corner[4];
      const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      for (int i = 0; i < 4; ++i) {
        float p[3], n[3] = {0, 0, 0};
        p[axis] = 0.5f * sign;
        p[u] = us[i];
        p[v] = vs[i];
        n[axis] = sign;
        corner[i] = Add(g, p[0], p[1], p[2], n[0], n[1], n[2]);
      }
      AddQuad(g, corner[0], corner[1], corner[2], corner[3]);
    }
  }
  return g;
}

MeshGeometry MeshGeometry::Capsule(float capHeight) {
  MeshGeometry g;
  const float h = std::clamp(capHeight, 0.01f, 0.5f);
  const float centre = 0.5f - h;  // the caps' centres sit at +-centre
  const auto first = static_cast<std::uint16_t>(g.vertices.size());
  // Rings from the bottom pole to the top pole; the two rims repeat so the straight part is flat-shaded.
  int rings = 0;
  for (int half = 0; half < 2; ++half) {
    const float side = half == 0 ? -1.0f : 1.0f;
    for (int i = 0; i <= kCapRings; ++i) {
      const int k = half == 0 ? kCapRings - i : i;  // 0 at the rim, kCapRings at the pole
      const float phi = engine::kPi / 2 * static_cast<float>(k) / kCapRings;
      const float radial = 0.5f * std::cos(phi), lift = std::sin(phi);
      for (int s = 0; s <= kSegments; ++s) {
        const float c = std::cos(Angle(s)), sn = std::sin(Angle(s));
        // The gradient of the cap's ellipsoid (semi-axes 0.5, h, 0.5) is its normal.
        Add(g, radial * c, side * (centre + h * lift), radial * sn, std::cos(phi) * c / 0.5f, side * lift / h,
            std::cos(phi) * sn / 0.5f);
      }
      ++rings;
    }
  }
  JoinRings(g, first, rings);
  return g;
}

MeshGeometry MeshGeometry::Cylinder() {
  MeshGeometry g;
  const auto side = static_cast<std::uint16_t>(g.vertices.size());
  for (float y : {-0.5f, 0.5f}) {
    for (int s = 0; s <= kSegments; ++s) {
      Add(g, 0.5f * std::cos(Angle(s)), y, 0.5f * std::sin(Angle(s)), std::cos(Angle(s)), 0, std::sin(Angle(s)));
    }
  }
  JoinRings(g, side, 2);
  for (float y : {-0.5f, 0.5f}) {
    const std::uint16_t centre = Add(g, 0, y, 0, 0, y, 0);
    for (int s = 0; s < kSegments; ++s) {
      const std::uint16_t a = Add(g, 0.5f * std::cos(Angle(s)), y, 0.5f * std::sin(Angle(s)), 0, y, 0);
      const std::uint16_t b = Add(g, 0.5f * std::cos(Angle(s + 1)), y, 0.5f * std::sin(Angle(s + 1)), 0, y, 0);
      g.indices.insert(g.indices.end(), {centre, a, b});
    }
  }
  return g;
}

}  // namespace nibblewick::platform
