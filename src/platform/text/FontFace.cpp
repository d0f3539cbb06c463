// FontFace.cpp: loading a font file and stb_truetype's calls (its implementation lives here).
#include "platform/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace nibblewick::platform {
namespace {

// Reads size bytes from at on, most significant first: the bytes 01 2C give 1 * 256 + 44 = 300. It
// checks no bounds, so the caller makes sure that at + size lies inside bytes; up to 4 bytes fit
// the result.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// stb_truetype trusts the file's table directory; a truncated or foreign file is refused here
// when its directory or a table it names reaches past the end (a single font, not a collection).
bool TablesInsideFile(const std::vector<unsigned char>& bytes) {
  constexpr std::size_t kHeader = 12, kRecord = 16;
  if (bytes.size() < kHeader) return false;
  const std::size_t tables = BigEndian(bytes, 4, 2);
  // The records must fit before the loop reads them: 2 tables need 12 + 2 * 16 = 44 bytes. This
  // check is what keeps BigEndian inside the file below.
  if (tables == 0 || kHeader + tables * kRecord > bytes.size()) return false;
  for (std::size_t t = 0; t < tables; ++t) {
    const std::size_t record = kHeader + t * kRecord;
    // Both are 64 bits wide so that their sum cannot wrap: 0xFFFFFFFF + 2 would be 1 in 32 bits
    // and pass the size check.
    const std::uint64_t offset = BigEndian(bytes, record + 8, 4), length = BigEndian(bytes, record + 12, 4);
    if (offset + length > bytes.size()) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!TablesInsideFile(bytes)) {
    error = path + " is no TrueType font, or a truncated one";
    return nullptr;
  }
  auto face = std::make_unique<FontFace>(PassKey{}, std::move(bytes));
  // stb_truetype keeps the pointer it is given instead of copying the data, so it is pointed at
  // the face's own bytes_, which must not change or move from here on.
  if (stbtt_InitFont(&face->info_, face->bytes_.data(), 0) == 0) {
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
  // stb reports descent as a negative number below the baseline, hence the sign change. Rounding
  // up both parts keeps partly covered pixel rows inside the line. At scale 0.01, ascent 930 and
  // descent -240 give a baseline of 10 and 3 rows below, so a height of 13.
  const int below = static_cast<int>(std::ceil(static_cast<float>(-descent) * scale));
  const int skip = static_cast<int>(std::lround(static_cast<float>(ascent - descent + gap) * scale));
  // With no gap, those numbers make skip round to 12, one less than the height; the maximum raises
  // it to 13 so that successive lines do not overlap.
  return {baseline, baseline + below, std::max(skip, baseline + below)};
}

// Advance and kerning are summed in font units and scaled once. The result keeps its fraction;
// rounding is left to the caller, which adds up many of them.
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
  // A glyph without an outline, such as a space, has an empty box: the bitmap then has no coverage
  // and the drawing call below is skipped.
  GlyphBitmap bitmap{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), {}};
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  if (!bitmap.coverage.empty()) {
    stbtt_MakeGlyphBitmap(&info_, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                          glyph);
  }
  return bitmap;
}

}  // namespace nibblewick::platform
