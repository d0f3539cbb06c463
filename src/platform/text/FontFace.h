// FontFace.h: one TrueType face read from a font file, rasterised with stb_truetype: its line
// metrics, glyph advances with kerning, and glyph coverage bitmaps at a pixel size (the em's
// height in pixels). Holds the file's bytes for its whole life; owned by TextRasteriser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_truetype.h>

namespace nibblewick::platform {

class FontFace {
  struct PassKey {};

 public:
  // Null when the file cannot be read or is no TrueType font; error says why.
  static std::unique_ptr<FontFace> Load(const std::string& path, std::string& error);
  FontFace(PassKey, std::vector<unsigned char> bytes);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // A glyph of the face: 0 (the face's missing-glyph box) for characters it has no glyph for.
  using Glyph = int;
  Glyph GlyphOf(char32_t codepoint) const { return stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint)); }

  // Vertical metrics at a pixel size, in pixels from a line's top.
  struct LineMetrics {
    int baseline = 0;  // the ascent
    int height = 0;    // ascent plus descent: a one-line text's height
    int skip = 0;      // from one line's top to the next's
  };
  LineMetrics Lines(int pixelSize) const;
  // How far the pen moves after glyph, with the kerning towards next (0: none), in pixels.
  float Advance(Glyph glyph, Glyph next, int pixelSize) const;

  // A glyph's coverage (0-255) with the pen at a whole pixel; left and top from the pen on the
  // baseline, in pixels (top negative above the baseline).
  struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width * height, rows from the top
  };
  GlyphBitmap Rasterise(Glyph glyph, int pixelSize) const;

 private:
  float Scale(int pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixelSize)); }

  std::vector<unsigned char> bytes_;  // the font file; info_ points into it
  stbtt_fontinfo info_{};
};

}  // namespace nibblewick::platform
