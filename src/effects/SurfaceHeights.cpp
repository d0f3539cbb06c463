// SurfaceHeights.cpp: the still tops' grid and the followed shapes.
#include "effects/SurfaceHeights.h"

#include <algorithm>
#include <cmath>

namespace nibblewick {
namespace {

using engine::MeshShape;
using engine::Vector3;

// Answers how high the topmost surface over a point (x, z) is, with each shape reduced to the top
// of its world-aligned bounding box; soft shadows don't count. Still tops are baked by SetStill
// into an uneven grid, so a lookup costs two binary searches. Followed shapes are kept as a list
// that Refresh rebuilds when one of their roots has changed, and MovingHeightAt scans it. Refresh
// therefore has to run after Follow or a movement before the moving heights are current.
bool CoversSomething(const MeshShape& shape) { return shape.kind != MeshShape::Kind::SoftShadow; }

// The sorted distinct values of edge(top) and edge'(top) over tops.
template <class Edges>
std::vector<float> CutsOf(const std::vector<SurfaceHeights::Top>& tops, Edges edges) {
  std::vector<float> cuts;
  for (const SurfaceHeights::Top& top : tops) {
    const auto [low, high] = edges(top);
    cuts.push_back(low);
    cuts.push_back(high);
  }
  std::sort(cuts.begin(), cuts.end());
  // Equal edges are merged so that no cell has zero width: tops spanning 0 to 2 and 1 to 3 give
  // cuts 0, 1, 2, 3 and three cells.
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// The cell between cuts[i] and cuts[i + 1] that v lies in; -1 outside every cell.
std::ptrdiff_t CellOf(const std::vector<float>& cuts, float v) {
  // Written as !(v >= front) so that NaN is rejected too.
  if (cuts.empty() || !(v >= cuts.front()) || v > cuts.back()) return -1;
  const auto after = std::upper_bound(cuts.begin(), cuts.end(), v);
  // With cuts 0, 1, 2, 3, v = 1 gives cell 1, the one on its greater side. At v = 3 upper_bound
  // returns the end, and the min pulls the result back to the last cell, 2.
  return std::min(after - cuts.begin(), static_cast<std::ptrdiff_t>(cuts.size()) - 1) - 1;
}

// The highest of tops over (x, z); kNothing where none is.
float HighestOver(const std::vector<SurfaceHeights::Top>& tops, float x, float z) {
  // Also the starting value of the maximum, so kNothing must not lie above a real top.
  float height = SurfaceHeights::kNothing;
  for (const SurfaceHeights::Top& top : tops) {
    if (top.Covers(x, z)) height = std::max(height, top.y);
  }
  return height;
}

}  // namespace

SurfaceHeights::Top SurfaceHeights::TopOf(const MeshShape& shape) {
  const engine::Transform& t = shape.transform();
  const Vector3 half = Vector3::Scale(t.LossyScale(), shape.size) / 2;
  const engine::Quaternion q = t.Rotation();
  // The box's half extents along the world axes: each local axis's reach, summed.
  Vector3 reach;
  // Half extents (1, 1, 1) turned 45 degrees about y reach about 1.41 along x and z. The absolute
  // values also absorb negative scales. A tilted box thus counts as level at the height of its
  // highest corner.
  for (const Vector3 axis : {Vector3{half.x, 0, 0}, Vector3{0, half.y, 0}, Vector3{0, 0, half.z}}) {
    const Vector3 w = q * axis;
    reach += {std::abs(w.x), std::abs(w.y), std::abs(w.z)};
  }
  const Vector3 c = t.Position();
  return {c.x - reach.x, c.x + reach.x, c.z - reach.z, c.z + reach.z, c.y + reach.y};
}

std::vector<SurfaceHeights::Top> SurfaceHeights::TopsUnder(const engine::GameObject& root) {
  std::vector<Top> tops;
  root.ForEachComponentInChildren<MeshShape>(
      [&tops](const MeshShape& shape) {
        if (CoversSomething(shape)) tops.push_back(TopOf(shape));
      },
      true);
  return tops;
}

void SurfaceHeights::SetStill(const std::vector<Top>& tops) {
  cutsX_ = CutsOf(tops, [](const Top& t) { return std::pair{t.minX, t.maxX}; });
  cutsZ_ = CutsOf(tops, [](const Top& t) { return std::pair{t.minZ, t.maxZ}; });
  // Guards the subtraction: without tops, size() - 1 would wrap around.
  const std::size_t columns = cutsX_.empty() ? 0 : cutsX_.size() - 1;
  const std::size_t rows = cutsZ_.empty() ? 0 : cutsZ_.size() - 1;
  stillHeights_.assign(columns * rows, kNothing);
  for (std::size_t row = 0; row < rows; ++row) {
    // One sample at the centre stands for the whole cell, because every top's edge is a cut and so
    // no top covers a cell partly.
    const float z = (cutsZ_[row] + cutsZ_[row + 1]) / 2;
    for (std::size_t column = 0; column < columns; ++column) {
      const float x = (cutsX_[column] + cutsX_[column + 1]) / 2;
      stillHeights_[row * columns + column] = HighestOver(tops, x, z);
    }
  }
}

void SurfaceHeights::Follow(const engine::GameObject& root) {
  followedRoots_.emplace_back(&root.transform());
  root.ForEachComponentInChildren<MeshShape>(
      [this](MeshShape& shape) {
        if (CoversSomething(shape)) followed_.emplace_back(&shape);
      },
      true);
  movingTops_.reserve(followed_.size());
  // Forces the next Refresh to read the new shapes even if no root has moved. Roots add up over
  // several calls.
  read_ = false;
}

void SurfaceHeights::Refresh() const {
  const bool changed = std::any_of(followedRoots_.begin(), followedRoots_.end(),
                                   [this](const auto& root) { return root && root->ChangedSince(readStamp_); });
  if (read_ && !changed) return;
  readStamp_ = engine::Transform::TakeChangeStamp();
  read_ = true;
  movingTops_.clear();
  // Minimum above maximum marks an empty area, kept when no shape is active. The first top
  // replaces it rather than being merged, since merging a top from 5 to 6 would stretch the bounds
  // down to 1.
  movingBounds_ = {1, -1, 1, -1, 0};
  for (const engine::Ref<MeshShape>& shape : followed_) {
    if (!shape || !shape->IsActiveAndEnabled()) continue;
    const Top top = TopOf(*shape);
    movingBounds_ = movingTops_.empty()
                        ? top
                        : Top{std::min(movingBounds_.minX, top.minX), std::max(movingBounds_.maxX, top.maxX),
                              std::min(movingBounds_.minZ, top.minZ), std::max(movingBounds_.maxZ, top.maxZ), 0};
    movingTops_.push_back(top);
  }
}

float SurfaceHeights::StillHeightAt(float x, float z) const {
  const std::ptrdiff_t column = CellOf(cutsX_, x);
  const std::ptrdiff_t row = CellOf(cutsZ_, z);
  if (column < 0 || row < 0) return kNothing;
  // Row by row, the layout SetStill fills. A valid column implies at least two x cuts, so the row
  // length is at least 1.
  return stillHeights_[static_cast<std::size_t>(row) * (cutsX_.size() - 1) + static_cast<std::size_t>(column)];
}

// Uses the tops as of the last Refresh and doesn't trigger one itself.
float SurfaceHeights::MovingHeightAt(float x, float z) const { return HighestOver(movingTops_, x, z); }

}  // namespace nibblewick
