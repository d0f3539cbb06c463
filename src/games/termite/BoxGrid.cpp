// BoxGrid.cpp: building the columns by counting, and the queries.
#include "games/termite/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nibblewick {

namespace {

// Sorts boxes into grid cells by a counting sort and answers region queries from them. Build
// counts the boxes per cell, turns the counts into start offsets and fills one flat index array;
// Collect walks the cells under a region and gathers each box once. Both use Span, so a box and a
// region that overlap share at least one cell. Build must run before the first query.
bool IsWide(const WorldBounds& b, float wide) { return b.max.x - b.min.x > wide || b.max.z - b.min.z > wide; }

}  // namespace

BoxGrid::CellSpan BoxGrid::Span(const WorldBounds& b) const {
  auto cell = [this](float at, float origin, int count) {
    const float c = std::floor((at - origin) / cellSize_);
    // Clamped while still a float, so a far position cannot overflow the cast to int. Positions
    // outside the grid land in its edge cells.
    return static_cast<int>(std::clamp(c, 0.0f, static_cast<float>(count - 1)));
  };
  return {cell(b.min.x, originX_, columns_), cell(b.min.z, originZ_, rows_), cell(b.max.x, originX_, columns_),
          cell(b.max.z, originZ_, rows_)};
}

void BoxGrid::Build(const std::vector<WorldBounds>& bounds) {
  wide_.clear();
  cellBoxes_.clear();
  seen_.assign(bounds.size(), query_);
  float minX = std::numeric_limits<float>::max(), minZ = minX, maxX = -minX, maxZ = -minX;
  constexpr float kWide = kWideCells * kCellSize;
  for (const WorldBounds& b : bounds) {
    if (IsWide(b, kWide)) continue;
    minX = std::min(minX, b.min.x), minZ = std::min(minZ, b.min.z);
    maxX = std::max(maxX, b.max.x), maxZ = std::max(maxZ, b.max.z);
  }
  if (minX > maxX) minX = maxX = minZ = maxZ = 0;
  // An extent of 512 metres gives cells of 0.5 metres.
  cellSize_ = std::max({kCellSize, (maxX - minX) / kMostCellsPerSide, (maxZ - minZ) / kMostCellsPerSide});
  originX_ = minX, originZ_ = minZ;
  columns_ = static_cast<int>((maxX - minX) / cellSize_) + 1;
  rows_ = static_cast<int>((maxZ - minZ) / cellSize_) + 1;
  cellStart_.assign(Cell(0, rows_) + 1, 0);
  std::vector<CellSpan>& spans = spans_;
  spans.clear();
  for (std::uint32_t i = 0; i < bounds.size(); ++i) {
    if (IsWide(bounds[i], kWide)) {
      wide_.push_back(i);
      // The empty span keeps spans in step with bounds and makes the fill loop below skip this
      // box.
      spans.push_back({0, 0, -1, -1});
      continue;
    }
    const CellSpan s = Span(bounds[i]);
    spans.push_back(s);
    for (int z = s.z0; z <= s.z1; ++z)
      for (int x = s.x0; x <= s.x1; ++x) ++cellStart_[Cell(x, z) + 1];
  }
  // Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and become the starts 0, 2, 2, 5; the last is
  // the total.
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellBoxes_.resize(cellStart_.back());
  std::vector<std::uint32_t>& fill = fill_;
  fill.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::uint32_t i = 0; i < spans.size(); ++i) {
    const CellSpan& s = spans[i];
    for (int z = s.z0; z <= s.z1; ++z)
      for (int x = s.x0; x <= s.x1; ++x) cellBoxes_[fill[Cell(x, z)]++] = i;
  }
}

void BoxGrid::Collect(const WorldBounds& region) const {
  // The result list and the marks are shared by all queries, so a visit callback must not query
  // the same grid again.
  found_.assign(wide_.begin(), wide_.end());
  if (++query_ == 0) {  // wrapped: no mark may look current
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  const CellSpan s = Span(region);
  for (int z = s.z0; z <= s.z1; ++z) {
    for (int x = s.x0; x <= s.x1; ++x) {
      const std::size_t cell = Cell(x, z);
      for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const std::uint32_t i = cellBoxes_[k];
        if (seen_[i] == query_) continue;
        seen_[i] = query_;
        found_.push_back(i);
      }
    }
  }
}

}  // namespace nibblewick
