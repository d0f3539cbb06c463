// MeshGeometry.h: the vertices of the primitive shapes the world is drawn from, each filling the
// unit cube centred on the origin, so that scaling by a MeshShape's size gives its full extents.
// Pure data, built once per shape by the GL renderer and tested without a GL context.
#pragma once

#include <cstdint>
#include <vector>

namespace nibblewick::platform {

struct MeshGeometry {
  struct Vertex {
    float position[3];
    float normal[3];  // unit length, outwards
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;  // triangles

  static MeshGeometry Box();
  // A round-ended rod along Y whose caps take capHeight of the unit height at each end
  // (0 < capHeight <= 0.5); at 0.5 the rod is a sphere. The caps are half-ellipsoids in unit space
  // so that they come out round once scaled to a rod whose cross-section is capHeight / 0.5 of its length.
  static MeshGeometry Capsule(float capHeight);
  static MeshGeometry Sphere() { return Capsule(0.5f); }
  // Axis along Y, with flat caps.
  static MeshGeometry Cylinder();
};

}  // namespace nibblewick::platform
