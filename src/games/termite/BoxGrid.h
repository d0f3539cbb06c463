// BoxGrid.h: the walkable boxes sorted into columns of a flat grid over the ground plane (x, z),
// so that the boxes near a point or a box are found without looking at every box of the level.
// A box as wide as many columns (the floor) is kept apart and found by every query.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/numbers/Math.h"

namespace nibblewick {

// An axis-aligned box in the world, metres.
struct WorldBounds {
  engine::Vector3 min, max;
};

class BoxGrid {
 public:
  // Rebuilds the grid over bounds[i] for every i; bounds must stay unchanged until the next build.
  void Build(const std::vector<WorldBounds>& bounds);
  // Calls visit(i) once for every box i whose bounds may meet region (and some that do not), in
  // no set order.
  template <class Visit>
  void ForEachNear(const WorldBounds& region, Visit&& visit) const {
    Collect(region);
    for (const std::uint32_t i : found_) visit(static_cast<std::size_t>(i));
  }

 private:
  static constexpr float kCellSize = 0.25f;       // metres along x and along z
  static constexpr int kWideCells = 64;           // a box wider than this many cells of kCellSize is kept apart
  static constexpr int kMostCellsPerSide = 1024;  // beyond it the cells grow

  struct CellSpan {
    int x0, z0, x1, z1;  // inclusive
  };
  CellSpan Span(const WorldBounds& b) const;
  std::size_t Cell(int x, int z) const {
    return static_cast<std::size_t>(z) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
  }
  void Collect(const WorldBounds& region) const;

  float originX_ = 0, originZ_ = 0;  // metres, the corner of cell (0, 0)
  float cellSize_ = kCellSize;       // metres
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint32_t> cellStart_;  // per cell, where its boxes begin in cellBoxes_; one more at the end
  std::vector<std::uint32_t> cellBoxes_;
  std::vector<std::uint32_t> wide_;           // boxes in no cell, found by every query
  std::vector<CellSpan> spans_;               // scratch of Build, per box
  std::vector<std::uint32_t> fill_;           // scratch of Build, per cell
  mutable std::vector<std::uint32_t> found_;  // scratch of the queries
  mutable std::vector<std::uint32_t> seen_;   // per box, the query that found it last
  mutable std::uint32_t query_ = 0;
};

}  // namespace nibblewick
