// PixelCuts.h: cuts of UI rectangles along whole pixel lines, so that the UI pass can draw the
// inside of a rounded rectangle with the plain program and leave out what a later opaque piece
// covers. A pixel belongs to a rectangle when its centre lies in it, as the rasteriser decides, so
// pieces cut along whole pixel lines share out the pixels of the whole, each exactly once. Screen
// pixels from the top-left. Plain arithmetic, no GL.
#pragma once

#include <array>
#include <cstddef>

namespace nibblewick::platform {

// A rectangle by its edges, in pixels.
struct PixelBox {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  float Area() const { return Empty() ? 0 : (right - left) * (bottom - top); }
  friend bool Overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
};

// A few boxes, none of them empty.
template <std::size_t N>
class BoxList {
 public:
  void Add(const PixelBox& box) {
    if (!box.Empty()) boxes_[count_++] = box;
  }
  const PixelBox* begin() const { return boxes_.data(); }
  const PixelBox* end() const { return boxes_.data() + count_; }
  std::size_t size() const { return count_; }

 private:
  std::array<PixelBox, N> boxes_{};
  std::size_t count_ = 0;
};

// A rounded rectangle as the UI's coverage shader draws it: coverage ramps from 1 to 0 over the
// pixel across the outline, so a pixel whose centre lies half a pixel or more inside gets its
// colour whole. The radius is in pixels, clamped to half the shorter side as the shader does.
struct RoundedBox {
  PixelBox box;
  float radius = 0;
};

// The pixels the shader covers whole, as up to 5 boxes of whole pixels, in rows from the top;
// rows too small to pay for a draw of their own are left to the shader.
BoxList<5> WholeCoverage(const RoundedBox& shape);
// The rest of shape's pixels, in up to 12 boxes.
BoxList<12> PartialCoverage(const RoundedBox& shape);
// The whole pixels of box: those whose centre lies half a pixel or more inside it.
PixelBox WholePixels(const PixelBox& box);
// The pixels of box outside hole, whose edges lie on whole pixel lines.
BoxList<4> Outside(const PixelBox& box, const PixelBox& hole);

}  // namespace nibblewick::platform
