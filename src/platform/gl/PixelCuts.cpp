// PixelCuts.cpp: the whole-coverage bands of a rounded rectangle, and boxes cut around holes.
#include "platform/gl/PixelCuts.h"

#include <algorithm>
#include <cmath>

namespace nibblewick::platform {
namespace {

// A band smaller than this is drawn by the shader with the rows around it: each band costs a
// plain quad and two partial ones beside it, which a software rasteriser sets up at a cost of a
// few hundred pixels' shading each.
constexpr float kMinBandPixels = 512;

// Whole pixels whose centres lie in [from, to]; empty (begin == end) when none do.
struct Span {
  float begin = 0, end = 0;
  float Length() const { return end - begin; }
};
Span CentresIn(float from, float to) { return {std::ceil(from - 0.5f), std::floor(to + 0.5f)}; }

// Rows [top, bottom) of a shape, with their whole pixels in columns [left, right) when core.
struct Band {
  float top = 0, bottom = 0;
  Span columns;
  bool core = false;
};

// The shape's rows from top to bottom, each band starting where the one above ends.
struct Bands {
  std::array<Band, 7> bands{};
  std::size_t count = 0;
  void Add(Band band) {
    if (band.bottom <= band.top) return;
    if (band.core && band.columns.Length() * (band.bottom - band.top) < kMinBandPixels) band.core = false;
    Band* last = count > 0 ? &bands[count - 1] : nullptr;
    const bool same =
        last != nullptr && last->core == band.core &&
        (!band.core || (last->columns.begin == band.columns.begin && last->columns.end == band.columns.end));
    if (same) {
      last->bottom = band.bottom;
    } else {
      bands[count++] = band;
    }
  }
};

// The whole-coverage region is the shape drawn half a pixel smaller all round, with the radius
// half a pixel smaller (corners sharp below that). It is the union of a wide box (full width,
// between the corners' rows), a tall box (full height, between the corners' columns) and, for
// large corners, the box whose corners touch the corner arcs at 45 degrees.
Bands RowsOf(const RoundedBox& shape) {
  const PixelBox& b = shape.box;
  const float width = b.right - b.left, height = b.bottom - b.top;
  Bands rows;
  if (width < 1 || height < 1) {
    rows.Add({b.top, b.bottom, {}, false});
    return rows;
  }
  const float radius = std::clamp(std::min(shape.radius, std::min(width, height) / 2) - 0.5f, 0.0f, 1e9f);
  const float diagonal = radius * std::sqrt(0.5f);
  const float left = b.left + 0.5f, right = b.right - 0.5f, top = b.top + 0.5f, bottom = b.bottom - 0.5f;
  const Span wideRows = CentresIn(top + radius, bottom - radius), wideColumns = CentresIn(left, right);
  const Span tallRows = CentresIn(top, bottom), tallColumns = CentresIn(left + radius, right - radius);
  const Span diagonalRows = CentresIn(top + radius - diagonal, bottom - radius + diagonal);
  Span diagonalColumns = CentresIn(left + radius - diagonal, right - radius + diagonal);
  // Not worth its two bands when it adds little to the tall box.
  const float diagonalGain = (diagonalColumns.Length() - tallColumns.Length()) *
                             (wideRows.begin - diagonalRows.begin + diagonalRows.end - wideRows.end);
  if (diagonalGain < kMinBandPixels) diagonalColumns = tallColumns;
  rows.Add({b.top, tallRows.begin, {}, false});
  rows.Add({tallRows.begin, diagonalRows.begin, tallColumns, true});
  rows.Add({diagonalRows.begin, wideRows.begin, diagonalColumns, true});
  rows.Add({wideRows.begin, wideRows.end, wideColumns, true});
  rows.Add({wideRows.end, diagonalRows.end, diagonalColumns, true});
  rows.Add({diagonalRows.end, tallRows.end, tallColumns, true});
  rows.Add({tallRows.end, b.bottom, {}, false});
  return rows;
}

}  // namespace

BoxList<5> WholeCoverage(const RoundedBox& shape) {
  BoxList<5> out;
  const Bands rows = RowsOf(shape);
  for (std::size_t i = 0; i < rows.count; ++i) {
    const Band& band = rows.bands[i];
    if (band.core) out.Add({band.columns.begin, band.top, band.columns.end, band.bottom});
  }
  return out;
}

BoxList<12> PartialCoverage(const RoundedBox& shape) {
  BoxList<12> out;
  const PixelBox& b = shape.box;
  const Bands rows = RowsOf(shape);
  for (std::size_t i = 0; i < rows.count; ++i) {
    const Band& band = rows.bands[i];
    if (!band.core) {
      out.Add({b.left, band.top, b.right, band.bottom});
      continue;
    }
    out.Add({b.left, band.top, band.columns.begin, band.bottom});
    out.Add({band.columns.end, band.top, b.right, band.bottom});
  }
  return out;
}

PixelBox WholePixels(const PixelBox& box) {
  return {std::ceil(box.left), std::ceil(box.top), std::floor(box.right), std::floor(box.bottom)};
}

BoxList<4> Outside(const PixelBox& box, const PixelBox& hole) {
  BoxList<4> out;
  if (!Overlap(box, hole)) {
    out.Add(box);
    return out;
  }
  const float top = std::max(box.top, hole.top), bottom = std::min(box.bottom, hole.bottom);
  out.Add({box.left, box.top, box.right, top});
  out.Add({box.left, top, hole.left, bottom});
  out.Add({hole.right, top, box.right, bottom});
  out.Add({box.left, bottom, box.right, box.bottom});
  return out;
}

}  // namespace nibblewick::platform
