// MeshGeometry.h: the vertices of the primitive shapes the world is drawn from, each filling the
// unit cube centred on the origin (the flat square its middle plane), so that scaling by a
// MeshShape's size gives its full extents. Triangles turn counter-clockwise about their outward
// normal (right-hand rule).
// Pure data, built once per shape by the GL renderer and tested without a GL context.
#pragma once

#include <cstdint>
#include <vector>

namespace nibblewick::platform {

struct MeshGeometry {
  struct Vertex {
    float position[3] = {};
    float normal[3] = {};  // unit length, outwards
    // How the shape's colour is finished here: multiplied by shade, then mixed towards a glaze
    // (a creamy white) by glaze, 0 to 1.
    float shade = 1;
    float glaze = 0;
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;  // triangles

  // How finely round shapes are cut: a creature a few pixels tall needs a tenth of the triangles
  // of a chair leg filling the screen, and a software rasteriser pays for every one.
  struct Detail {
    int segments;  // around the Y axis
    int capRings;  // from a cap's rim to its pole
  };
  static constexpr Detail kFine{24, 8};
  static constexpr Detail kMedium{12, 4};
  static constexpr Detail kModerate{10, 3};
  static constexpr Detail kCoarse{8, 2};
  static constexpr Detail kTiny{6, 1};

  static MeshGeometry Box();
  // The box's two faces across Y, without the four rims between them: a box so thin that its
  // rims are a few pixels wide on the screen, drawn for a third of the triangles.
  static MeshGeometry Slab();
  // A round-ended rod along Y whose caps take capHeight of the unit height at each end
  // (0 < capHeight <= 0.5); at 0.5 the rod is a sphere. The caps are half-ellipsoids in unit space
  // so that they come out round once scaled to a rod whose cross-section is capHeight / 0.5 of its length.
  static MeshGeometry Capsule(float capHeight, Detail detail = kFine);
  static MeshGeometry Sphere(Detail detail = kFine) { return Capsule(0.5f, detail); }
  // Axis along Y, with flat caps.
  static MeshGeometry Cylinder(Detail detail = kFine);
};

}  // namespace nibblewick::platform
