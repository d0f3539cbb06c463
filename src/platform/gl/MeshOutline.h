// MeshOutline.h: the outline of a closed mesh seen from a point: the edges where a triangle
// facing the point meets one facing away. Where the context has no multisampling, the world pass
// draws these edges of its large shapes as smooth lines, which softens their stair-stepped
// outlines for the price of a few lines instead of every pixel's samples.
// Pure arithmetic on MeshGeometry, tested without a GL context.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/numbers/Math.h"
#include "platform/gl/MeshGeometry.h"

namespace nibblewick::platform {

class MeshOutline {
 public:
  // Corners the mesh repeats (along a seam, at a pole) are joined, so that the triangles on
  // either side of every edge are known.
  explicit MeshOutline(const MeshGeometry& geometry);

  // Calls visit(from, to, normal) for each outline edge seen from eye, with the outward normal
  // (not of unit length) of the triangle along it that faces the eye; all in the mesh's space.
  template <class Visit>
  void ForEachEdge(engine::Vector3 eye, Visit visit) {
    for (std::size_t f = 0; f < faces_.size(); ++f) {
      towards_[f] = engine::Vector3::Dot(faces_[f].normal, eye) > faces_[f].offset ? 1 : 0;
    }
    for (const Edge& e : edges_) {
      const int f = OutlineFace(e);
      if (f >= 0) visit(e.from, e.to, faces_[static_cast<std::size_t>(f)].normal);
    }
  }

  std::size_t EdgeCount() const { return edges_.size(); }

 private:
  struct Face {
    engine::Vector3 normal;  // outward, by the counter-clockwise winding
    float offset = 0;        // Dot(normal, p) for the points p of the face's plane
  };
  struct Edge {
    engine::Vector3 from, to;
    int faces[2] = {-1, -1};  // the triangles along it; the second -1 where there is none
  };

  // The face along e that faces the eye when the other does not; -1 when e is not on the outline.
  // An edge with one triangle only (an open mesh) is outline whenever that triangle faces the eye.
  int OutlineFace(const Edge& e) const {
    const bool first = towards_[static_cast<std::size_t>(e.faces[0])] != 0;
    if (e.faces[1] < 0) return first ? e.faces[0] : -1;
    const bool second = towards_[static_cast<std::size_t>(e.faces[1])] != 0;
    if (first == second) return -1;
    return first ? e.faces[0] : e.faces[1];
  }

  std::vector<Face> faces_;
  std::vector<Edge> edges_;
  std::vector<std::uint8_t> towards_;  // per face, for the last eye; storage reused
};

}  // namespace nibblewick::platform
