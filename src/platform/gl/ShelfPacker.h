// ShelfPacker.h: places rectangles on one atlas page in rows ("shelves"), left to right, a new
// row under the last when a rectangle no longer fits beside it. Rectangles keep a gap of
// kGap pixels from each other and from the page's edges, so that linear filtering at a
// rectangle's border reads the page's cleared texels instead of a neighbour. Nothing is freed:
// a full page is replaced as a whole (see GlTextCache). Plain arithmetic, no GL.
#pragma once

#include <optional>

namespace nibblewick::platform {

class ShelfPacker {
 public:
  struct Slot {
    int x = 0, y = 0;  // pixels from the page's first texel
  };
  static constexpr int kGap = 1;  // pixels

  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // Where a width x height rectangle goes; empty when the page has no room left for it.
  std::optional<Slot> Place(int width, int height) {
    if (width <= 0 || height <= 0 || width + 2 * kGap > width_) return std::nullopt;
    if (cursorX_ + width + kGap > width_) {  // a new shelf under the last
      shelfY_ += shelfHeight_ + kGap;
      cursorX_ = kGap;
      shelfHeight_ = 0;
    }
    if (shelfY_ + height + kGap > height_) return std::nullopt;
    const Slot slot{cursorX_, shelfY_};
    cursorX_ += width + kGap;
    if (height > shelfHeight_) shelfHeight_ = height;
    return slot;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;   // pixels
  int shelfY_ = kGap;    // top of the current shelf
  int shelfHeight_ = 0;  // its tallest rectangle so far
  int cursorX_ = kGap;   // left of the next rectangle on it
};

}  // namespace nibblewick::platform
