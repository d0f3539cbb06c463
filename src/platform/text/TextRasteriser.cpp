// TextRasteriser.cpp: line breaking, pen placement on whole pixels and blitting cached glyphs.
#include "platform/text/TextRasteriser.h"

#include "BuildInfo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"
#include "platform/text/Utf8.h"

namespace nibblewick::platform {
namespace {

constexpr const char* kRegularFace = "DejaVuSans.ttf";
constexpr const char* kBoldFace = "DejaVuSans-Bold.ttf";
// Glyphs kept before the cache starts over: every glyph the game shows at a few sizes fits.
constexpr std::size_t kMaxCachedGlyphs = 4096;

// A text of nothing but spaces becomes empty, which ends the loop in BreakParagraph without adding
// a blank line.
std::u32string_view WithoutLeadingSpaces(std::u32string_view text) {
  const std::size_t first = text.find_first_not_of(U' ');
  return first == std::u32string_view::npos ? std::u32string_view{} : text.substr(first);
}

// Adds the glyph's coverage with its top-left corner at (x0, y0) of out, saturating where
// glyphs overlap and clipped at out's edges.
void AddCoverage(const FontFace::GlyphBitmap& glyph, int x0, int y0, TextRasteriser::Bitmap& out) {
  const auto at = [](int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  };
  // The loops start at the first row and column that land inside out: with y0 = -3, rows 0 to 2
  // are skipped and row 3 goes to out's row 0.
  for (int y = std::max(0, -y0); y < glyph.height && y0 + y < out.height; ++y) {
    for (int x = std::max(0, -x0); x < glyph.width && x0 + x < out.width; ++x) {
      std::uint8_t& to = out.coverage[at(x0 + x, y0 + y, out.width)];
      // The sum is computed as int, so 200 + 100 is 300 and becomes 255 instead of wrapping round
      // to 44.
      to = static_cast<std::uint8_t>(std::min(to + glyph.coverage[at(x, y, glyph.width)], 255));
    }
  }
}

}  // namespace

std::string TextRasteriser::AssetFontFolder() { return std::string(NIBBLEWICK_ASSET_DIR) + "/fonts"; }

TextRasteriser::TextRasteriser(const std::string& fontFolder) {
  const std::filesystem::path folder(fontFolder);
  std::string error;
  regular_ = FontFace::Load((folder / kRegularFace).string(), error);
  if (!regular_) {
    engine::Log::Error(fmt::format("{}: texts are not drawn", error));
    // The bold face is not tried without the regular one, so HasFont() alone tells whether FaceFor
    // has a face to return.
    return;
  }
  bold_ = FontFace::Load((folder / kBoldFace).string(), error);
  if (!bold_) engine::Log::Warning(fmt::format("{}: bold texts are drawn regular", error));
}

TextRasteriser::~TextRasteriser() = default;

// Dereferences regular_ when there is no bold face, so callers check HasFont() first.
const FontFace& TextRasteriser::FaceFor(engine::Text::Weight weight) const {
  return weight == engine::Text::Weight::Bold && bold_ ? *bold_ : *regular_;
}

TextRasteriser::Glyphs TextRasteriser::Shape(const FontFace& face, std::u32string_view codepoints) const {
  Glyphs glyphs(codepoints.size());
  std::transform(codepoints.begin(), codepoints.end(), glyphs.begin(), [&](char32_t c) { return face.GlyphOf(c); });
  return glyphs;
}

// The reference points into the cache and lasts until a later call empties it, so use it before
// rasterising another glyph. The face's address is part of the key, which keeps regular and bold
// glyphs of the same number apart.
const FontFace::GlyphBitmap& TextRasteriser::Rasterised(const FontFace& face, FontFace::Glyph glyph, int pixelSize) {
  const GlyphKey key{&face, glyph, pixelSize};
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // Checked only after a miss, so a glyph already kept never triggers the clearing, and the cache
  // never holds more than the limit.
  if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();
  return glyphs_.emplace(key, face.Rasterise(glyph, pixelSize)).first->second;
}

// The pen is kept as a fraction and only each position is rounded, so rounding errors do not add
// up along the line: with advances of 7.4 the glyphs sit at 0, 7 and 15, not 0, 7 and 14.
// Measuring and drawing both go through here and therefore agree.
int TextRasteriser::Place(const FontFace& face, const Glyphs& line, int pixelSize, std::vector<int>* pens) {
  if (pens != nullptr) pens->clear();
  float pen = 0;
  int right = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int x = static_cast<int>(std::lround(pen));
    if (pens != nullptr) pens->push_back(x);
    const FontFace::GlyphBitmap& bitmap = Rasterised(face, line[i], pixelSize);
    if (bitmap.width > 0) right = std::max(right, x + bitmap.left + bitmap.width);
    pen += face.Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, pixelSize);
  }
  // The wider of ink and pen counts: a last glyph may reach past its advance, while trailing
  // spaces have no ink and count through the pen alone.
  return std::max(right, static_cast<int>(std::lround(pen)));
}

int TextRasteriser::Width(std::string_view text, engine::Text::Weight weight, int pixelSize) {
  if (!HasFont() || pixelSize <= 0) return 0;
  const FontFace& face = FaceFor(weight);
  int widest = 0;
  // The decoded text is a temporary that is gone once the loop starts. That works because the
  // lines hold glyph numbers, not views into it.
  for (const Glyphs& line : BreakLines(face, DecodeUtf8(text), pixelSize, 0))
    widest = std::max(widest, Place(face, line, pixelSize, nullptr));
  return widest;
}

// Returns at least one line, even for empty text, and "a\n" gives two, the second empty. Render
// relies on this when it takes the widest line and subtracts one from the line count.
std::vector<TextRasteriser::Glyphs> TextRasteriser::BreakLines(const FontFace& face, std::u32string_view text,
                                                               int pixelSize, int wrapWidth) {
  std::vector<Glyphs> lines;
  while (true) {
    const std::size_t end = text.find(U'\n');
    const std::u32string_view paragraph = text.substr(0, end);
    if (wrapWidth > 0) {
      BreakParagraph(face, paragraph, pixelSize, wrapWidth, lines);
    } else {
      lines.push_back(Shape(face, paragraph));
    }
    if (end == std::u32string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// Fills each line greedily, measuring every candidate from the line's start with Place, so kerning
// and rounding count just as they will when drawn.
void TextRasteriser::BreakParagraph(const FontFace& face, std::u32string_view paragraph, int pixelSize, int wrapWidth,
                                    std::vector<Glyphs>& lines) {
  const auto fits = [&](std::u32string_view part) {
    return Place(face, Shape(face, part), pixelSize, nullptr) <= wrapWidth;
  };
  std::u32string_view rest = paragraph;
  // An empty paragraph still takes up a line, which keeps the blank line between two successive
  // '\n'.
  if (rest.empty()) lines.emplace_back();
  while (!rest.empty()) {
    if (fits(rest)) {
      lines.push_back(Shape(face, rest));
      return;
    }
    std::size_t cut = 0;  // the last space before which the line still fits
    // For "one two three" where only "one two" fits, cut goes to 3, then 7, and the search stops
    // because the whole rest was already found too wide. The line is "one two" and "three" is
    // left.
    for (std::size_t space = rest.find(U' '); space != std::u32string_view::npos && fits(rest.substr(0, space));
         space = rest.find(U' ', space + 1)) {
      cut = space;
    }
    if (cut == 0) {
      // No word boundary fits: the first word alone is too wide and breaks between characters.
      cut = 1;
      while (cut < rest.size() && fits(rest.substr(0, cut + 1))) ++cut;
    }
    // cut is at least 1 here, so rest shrinks on each round and the loop ends even when a single
    // character is wider than wrapWidth.
    lines.push_back(Shape(face, rest.substr(0, cut)));
    // Spaces at a break belong to neither line; those at the start of the paragraph stay, as an
    // indent.
    rest = WithoutLeadingSpaces(rest.substr(cut));
  }
}

// Works in two passes, because aligning a line needs the width of the widest: the first measures
// every line, the second places the glyphs again and blits them.
TextRasteriser::Bitmap TextRasteriser::Render(std::string_view text, engine::Text::Weight weight, int pixelSize,
                                              int wrapWidth, engine::Text::Alignment alignment) {
  if (!HasFont() || text.empty() || pixelSize <= 0) return {};
  const FontFace& face = FaceFor(weight);
  const std::vector<Glyphs> lines = BreakLines(face, DecodeUtf8(text), pixelSize, std::max(wrapWidth, 0));
  std::vector<int> widths;
  widths.reserve(lines.size());
  for (const Glyphs& line : lines) widths.push_back(Place(face, line, pixelSize, nullptr));
  const FontFace::LineMetrics metrics = face.Lines(pixelSize);
  Bitmap out;
  // A text such as "\n" has only lines of width 0; the minimum of 1 still gives it a bitmap with
  // pixels.
  out.width = std::max(1, *std::max_element(widths.begin(), widths.end()));
  // The last line adds its height rather than a skip: 3 lines of height 13 and skip 15 make 13 + 2
  // * 15 = 43 rows.
  out.height = metrics.height + static_cast<int>(lines.size() - 1) * metrics.skip;
  out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // Never negative, as out is at least as wide as each line. With 29 pixels free, a centred line
    // starts at 14.
    const int free = out.width - widths[l];
    const int left = alignment == engine::Text::Alignment::Left    ? 0
                     : alignment == engine::Text::Alignment::Right ? free
                                                                   : free / 2;
    const int baseline = static_cast<int>(l) * metrics.skip + metrics.baseline;
    // Refills pens_ with one position per glyph of this line, so the index g below serves both.
    Place(face, lines[l], pixelSize, &pens_);
    for (std::size_t g = 0; g < lines[l].size(); ++g) {
      const FontFace::GlyphBitmap& glyph = Rasterised(face, lines[l][g], pixelSize);
      AddCoverage(glyph, left + pens_[g] + glyph.left, baseline + glyph.top, out);
    }
  }
  return out;
}

}  // namespace nibblewick::platform
