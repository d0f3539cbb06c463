// MeshGeometry.cpp: tessellation of the primitive shapes.
#include "platform/gl/MeshGeometry.h"

#include <cmath>

#include "engine/numbers/Math.h"

namespace nibblewick::platform {
namespace {

using Vertex = MeshGeometry::Vertex;

std::uint16_t Add(MeshGeometry& g, float px, float py, float pz, float nx, float ny, float nz) {
  const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
  g.vertices.push_back(Vertex{{px, py, pz}, {nx / length, ny / length, nz / length}});
  return static_cast<std::uint16_t>(g.vertices.size() - 1);
}

// A triangle with two corners on one point (at a cap's pole, or across the straight part of a
// sphere, which has no height) covers no pixel, but a software rasteriser still shades its
// corners and sets it up before finding that out; such triangles are left out.
void AddTriangle(MeshGeometry& g, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
  const float* pa = g.vertices[a].position;
  const float* pb = g.vertices[b].position;
  const float* pc = g.vertices[c].position;
  const float u[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
  const float w[3] = {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]};
  const float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
  constexpr float kNoArea = 1e-10f;  // squared, in the unit cube: far below a pixel at any size drawn
  if (n[0] * n[0] + n[1] * n[1] + n[2] * n[2] < kNoArea) return;
  g.indices.insert(g.indices.end(), {a, b, c});
}

void AddQuad(MeshGeometry& g, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  AddTriangle(g, a, b, c);
  AddTriangle(g, a, c, d);
}

// Rings of segments + 1 vertices (the seam repeats), joined into a strip band by band.
void JoinRings(MeshGeometry& g, std::uint16_t first, int rings, int segments) {
  const int stride = segments + 1;
  for (int r = 0; r + 1 < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto at = [&](int ring, int seg) { return static_cast<std::uint16_t>(first + ring * stride + seg); };
      AddQuad(g, at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
    }
  }
}

float Angle(int segment, int segments) {
  return 2 * engine::kPi * static_cast<float>(segment) / static_cast<float>(segments);
}

// The face of the unit cube across `axis` on its `sign` side, its normal outwards.
void AddBoxFace(MeshGeometry& g, int axis, float sign) {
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
  // The corners turn counter-clockwise seen from +axis (e_u x e_v = e_axis).
  if (sign > 0) {
    AddQuad(g, corner[0], corner[1], corner[2], corner[3]);
  } else {
    AddQuad(g, corner[0], corner[3], corner[2], corner[1]);
  }
}

}  // namespace

MeshGeometry MeshGeometry::Box() {
  MeshGeometry g;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) AddBoxFace(g, axis, sign);
  }
  return g;
}

MeshGeometry MeshGeometry::Slab() {
  MeshGeometry g;
  for (float sign : {-1.0f, 1.0f}) AddBoxFace(g, 1, sign);
  return g;
}

MeshGeometry MeshGeometry::Capsule(float capHeight, Detail detail) {
  const int segments = detail.segments, capRings = detail.capRings;
  MeshGeometry g;
  const float h = std::clamp(capHeight, 0.01f, 0.5f);
  const float centre = 0.5f - h;  // the caps' centres sit at +-centre
  const auto first = static_cast<std::uint16_t>(g.vertices.size());
  // Rings from the bottom pole to the top pole; the two rims repeat so the straight part is flat-shaded.
  int rings = 0;
  for (int half = 0; half < 2; ++half) {
    const float side = half == 0 ? -1.0f : 1.0f;
    for (int i = 0; i <= capRings; ++i) {
      const int k = half == 0 ? capRings - i : i;  // 0 at the rim, capRings at the pole
      const float phi = engine::kPi / 2 * static_cast<float>(k) / static_cast<float>(capRings);
      const float radial = 0.5f * std::cos(phi), lift = std::sin(phi);
      for (int s = 0; s <= segments; ++s) {
        const float c = std::cos(Angle(s, segments)), sn = std::sin(Angle(s, segments));
        // The gradient of the cap's ellipsoid (semi-axes 0.5, h, 0.5) is its normal.
        Add(g, radial * c, side * (centre + h * lift), radial * sn, std::cos(phi) * c / 0.5f, side * lift / h,
            std::cos(phi) * sn / 0.5f);
      }
      ++rings;
    }
  }
  JoinRings(g, first, rings, segments);
  return g;
}

MeshGeometry MeshGeometry::Cylinder(Detail detail) {
  const int segments = detail.segments;
  const auto angle = [segments](int s) { return Angle(s, segments); };
  MeshGeometry g;
  const auto side = static_cast<std::uint16_t>(g.vertices.size());
  for (float y : {-0.5f, 0.5f}) {
    for (int s = 0; s <= segments; ++s) {
      Add(g, 0.5f * std::cos(angle(s)), y, 0.5f * std::sin(angle(s)), std::cos(angle(s)), 0, std::sin(angle(s)));
    }
  }
  JoinRings(g, side, 2, segments);
  for (float y : {-0.5f, 0.5f}) {
    const std::uint16_t centre = Add(g, 0, y, 0, 0, y, 0);
    for (int s = 0; s < segments; ++s) {
      const std::uint16_t a = Add(g, 0.5f * std::cos(angle(s)), y, 0.5f * std::sin(angle(s)), 0, y, 0);
      const std::uint16_t b = Add(g, 0.5f * std::cos(angle(s + 1)), y, 0.5f * std::sin(angle(s + 1)), 0, y, 0);
      // Counter-clockwise seen from outside: the angle grows clockwise seen from +Y.
      if (y > 0) {
        g.indices.insert(g.indices.end(), {centre, b, a});
      } else {
        g.indices.insert(g.indices.end(), {centre, a, b});
      }
    }
  }
  return g;
}

}  // namespace nibblewick::platform
