// TextRasteriser.h: lays out and rasterises UI texts in the game's typeface (DejaVu Sans, regular
// and bold, shipped in the assets' fonts folder) into coverage bitmaps that a renderer uploads.
// Lines break at '\n' and, when a wrap width is given, before the word that would overrun it
// (a word wider than the width on its own breaks between characters). Glyphs sit on whole pixels
// and are kept once rasterised, so a counter that changes every frame costs blits, not outlines.
// Owned by the renderer's text cache; used on one thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "platform/text/FontFace.h"

namespace nibblewick::platform {

class TextRasteriser {
 public:
  // Loads DejaVuSans.ttf and DejaVuSans-Bold.ttf from fontFolder. Without the regular face one
  // error is logged and nothing is drawn; without the bold one bold texts are drawn regular.
  explicit TextRasteriser(const std::string& fontFolder);
  ~TextRasteriser();
  TextRasteriser(const TextRasteriser&) = delete;
  TextRasteriser& operator=(const TextRasteriser&) = delete;

  // The fonts folder of the game's assets.
  static std::string AssetFontFolder();

  bool HasFont() const { return regular_ != nullptr; }

  struct Bitmap {
    int width = 0, height = 0;           // pixels; the widest line, and every line's height
    std::vector<std::uint8_t> coverage;  // width * height, 0-255, rows from the top
  };
  // The width of text's widest line ('\n' breaks only) at pixelSize, in pixels; 0 without a font.
  int Width(std::string_view text, engine::Text::Weight weight, int pixelSize);
  // text laid out as above, each line aligned in the widest one's width; wrapWidth 0 breaks at
  // '\n' only. Empty (0 x 0) for empty text or without a font.
  Bitmap Render(std::string_view text, engine::Text::Weight weight, int pixelSize, int wrapWidth,
                engine::Text::Alignment alignment);

 private:
  using Glyphs = std::vector<FontFace::Glyph>;
  struct GlyphKey {
    const FontFace* face;
    FontFace::Glyph glyph;
    int pixelSize;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison's 0
    auto operator<=>(const GlyphKey&) const = default;
  };

  const FontFace& FaceFor(engine::Text::Weight weight) const;
  Glyphs Shape(const FontFace& face, std::u32string_view codepoints) const;
  // Pen positions of each glyph from the line's left, whole pixels, and the line's width.
  int Place(const FontFace& face, const Glyphs& line, int pixelSize, std::vector<int>* pens);
  std::vector<Glyphs> BreakLines(const FontFace& face, std::u32string_view text, int pixelSize, int wrapWidth);
  void BreakParagraph(const FontFace& face, std::u32string_view paragraph, int pixelSize, int wrapWidth,
                      std::vector<Glyphs>& lines);
  const FontFace::GlyphBitmap& Rasterised(const FontFace& face, FontFace::Glyph glyph, int pixelSize);

  std::unique_ptr<FontFace> regular_;                 // null without a usable font
  std::unique_ptr<FontFace> bold_;                    // null without a bold face
  std::map<GlyphKey, FontFace::GlyphBitmap> glyphs_;  // rasterised so far; emptied when it grows large
  std::vector<int> pens_;                             // scratch for Render, kept to save allocations
};

}  // namespace nibblewick::platform
