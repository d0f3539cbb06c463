// FontFace.cpp: loading a font file and stb_truetype's calls (its implementation lives here).
#include "platform/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace nibblewick::platform {

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // stb_truetype trusts the tables it is given; a file too short for a header is refused here,
  // the rest is checked by stbtt_InitFont.
  const int offset = bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes.data(), 0) : -1;
  auto face = std::make_unique<FontFace>(PassKey{}, std::move(bytes));
  if (offset < 0 || stbtt_InitFont(&face->info_, face->bytes_.data(), offset) == 0) {
    error = path + " is no TrueType font";
    return nullptr;
  }
  return face;
}

FontFace::FontFace(PassKey, std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

FontFace::LineMetrics FontFace::Lines(int pixelSize) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
  const float scale = Scale(pixelSize);
  const int baseline = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale));
  const int below = static_cast<int>(std::ceil(static_cast<float>(-descent) * scale));
  const int skip = static_cast<int>(std::lround(static_cast<float>(ascent - descent + gap) * scale));
  return {baseline, baseline + below, std::max(skip, baseline + below)};
}

float FontFace::Advance(Glyph glyph, Glyph next, int pixelSize) const {
  int advance = 0, leftBearing = 0;
  stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &leftBearing);
  const int kern = next != 0 ? stbtt_GetGlyphKernAdvance(&info_, glyph, next) : 0;
  return static_cast<float>(advance + kern) * Scale(pixelSize);
}

FontFace::GlyphBitmap FontFace::Rasterise(Glyph glyph, int pixelSize) const {
  const float scale = Scale(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &x0, &y0, &x1, &y1);
  GlyphBitmap bitmap{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), {}};
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  if (!bitmap.coverage.empty()) {
    stbtt_MakeGlyphBitmap(&info_, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                          glyph);
  }
  return bitmap;
}

}  // namespace nibblewick::platform
