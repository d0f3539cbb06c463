// MeshOutline.cpp: joining repeated corners and finding each edge's two triangles.
#include "platform/gl/MeshOutline.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace nibblewick::platform {
namespace {

using engine::Vector3;

// Corners closer than this (in the unit cube) are one: a seam's two ends differ by rounding only.
constexpr float kJoinGrid = 1e-4f;

Vector3 PositionOf(const MeshGeometry::Vertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

// Rounding to the nearest cell absorbs the seam's error: x = 0.5 and x = 0.4999999 both give 5000.
std::array<long, 3> GridCell(Vector3 p) {
  return {std::lround(p.x / kJoinGrid), std::lround(p.y / kJoinGrid), std::lround(p.z / kJoinGrid)};
}

}  // namespace

MeshOutline::MeshOutline(const MeshGeometry& geometry) {
  std::map<std::array<long, 3>, int> cornerAt;
  std::vector<int> corner(geometry.vertices.size());
  for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
    // The map's size is read before the insertion, so new corners are numbered 0, 1, 2 and so on;
    // a repeated position inserts nothing and gets the number of its first vertex.
    corner[i] =
        cornerAt.emplace(GridCell(PositionOf(geometry.vertices[i])), static_cast<int>(cornerAt.size())).first->second;
  }
  std::map<std::pair<int, int>, std::size_t> edgeOf;
  for (std::size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
    const Vector3 a = PositionOf(geometry.vertices[geometry.indices[t]]);
    const Vector3 b = PositionOf(geometry.vertices[geometry.indices[t + 1]]);
    const Vector3 c = PositionOf(geometry.vertices[geometry.indices[t + 2]]);
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    const int face = static_cast<int>(faces_.size());
    // The normal keeps its length; ForEachEdge only compares Dot(normal, eye) with this offset,
    // and both scale alike.
    faces_.push_back({normal, Vector3::Dot(normal, a)});
    for (int k = 0; k < 3; ++k) {
      const std::uint16_t from = geometry.indices[t + static_cast<std::size_t>(k)];
      const std::uint16_t to = geometry.indices[t + static_cast<std::size_t>((k + 1) % 3)];
      const int p = corner[from], q = corner[to];
      // Neighbouring triangles run along their shared edge in opposite directions, so the corner
      // numbers are sorted: 3 to 7 and 7 to 3 both look up (3, 7).
      const auto [it, added] = edgeOf.emplace(std::minmax(p, q), edges_.size());
      if (added) {
        edges_.push_back({PositionOf(geometry.vertices[from]), PositionOf(geometry.vertices[to]), {face, -1}});
      } else if (edges_[it->second].faces[1] < 0) {
        edges_[it->second].faces[1] = face;
      }
    }
  }
  // ForEachEdge writes these flags by index and never resizes them.
  towards_.resize(faces_.size());
}

}  // namespace nibblewick::platform
