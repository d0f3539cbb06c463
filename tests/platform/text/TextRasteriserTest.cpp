// TextRasteriserTest.cpp: the game's texts laid out and rasterised from the fonts in the assets,
// with no window: lines break at '\n' and before the word that would overrun the wrap width (a
// lone word too wide breaks between characters, no line starts with the space it broke at);
// lines align within the widest; glyphs are real ink; a missing, truncated or foreign font file
// leaves texts undrawn instead of crashing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../TempDir.h"
#include "platform/text/TextRasteriser.h"

namespace nibblewick::platform {
namespace {

using engine::Text;
namespace fs = std::filesystem;

constexpr int kSize = 40;  // pixels

class TextRasteriserTest : public ::testing::Test {
 protected:
  TextRasteriser::Bitmap Render(const std::string& text, int wrapWidth,
                                Text::Alignment alignment = Text::Alignment::Center) {
    return texts.Render(text, Text::Weight::Regular, kSize, wrapWidth, alignment);
  }
  int Width(const std::string& text) { return texts.Width(text, Text::Weight::Regular, kSize); }
  int OneLineHeight() { return Render("Hg", 0).height; }
  static int Lines(const TextRasteriser::Bitmap& bitmap, int oneLine) {
    // Every line adds the same skip after the first; the skip is at least the line's height.
    return bitmap.height < oneLine ? 0 : 1 + (bitmap.height - oneLine) / oneLine;
  }
  // The columns that hold ink in rows [top, bottom).
  static std::pair<int, int> InkColumns(const TextRasteriser::Bitmap& bitmap, int top, int bottom) {
    int first = bitmap.width, last = -1;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)] > 128) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }

  TextRasteriser texts{TextRasteriser::AssetFontFolder()};
};

TEST_F(TextRasteriserTest, LinesBreakAtNewlinesAndBeforeTheWordThatWouldOverrun) {
  ASSERT_TRUE(texts.HasFont());
  const int oneLine = OneLineHeight();
  const int levelWidth = Width("Level 1000");
  struct Case {
    std::string text;
    int wrapWidth;
    int lines;
    int widest;  // the bitmap's width; 0: at most the wrap width
  };
  const Case cases[] = {
      {"Level 1000", 0, 1, levelWidth},
      {"Level 1000", levelWidth, 1, levelWidth},
      {"Level 1000", levelWidth - 1, 2, Width("Level")},
      {"Reset?\nSure?", 0, 2, Width("Reset?")},
      {"Reset?\nSure?", 1000, 2, Width("Reset?")},
      {"a\n\nb", 0, 3, 0},
      {"Supercalifragilistic", Width("Super"), 0, 0},        // a lone word breaks between characters
      {"Level    1000", Width("Level"), 2, Width("Level")},  // the spaces it broke at go
  };
  for (const Case& c : cases) {
    const TextRasteriser::Bitmap bitmap = Render(c.text, c.wrapWidth);
    if (c.lines > 0) {
      EXPECT_EQ(Lines(bitmap, oneLine), c.lines) << c.text << " at " << c.wrapWidth;
    }
    if (c.lines == 0) {
      EXPECT_GE(Lines(bitmap, oneLine), 4) << c.text;
    }
    if (c.widest > 0) {
      EXPECT_EQ(bitmap.width, c.widest) << c.text << " at " << c.wrapWidth;
    }
    if (c.wrapWidth > 0) {
      EXPECT_LE(bitmap.width, std::max(c.wrapWidth, c.widest)) << c.text;
    }
    EXPECT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
  }
}

TEST_F(TextRasteriserTest, ShorterLinesAlignWithinTheWidestAsAsked) {
  ASSERT_TRUE(texts.HasFont());
  const int oneLine = OneLineHeight();
  struct Case {
    Text::Alignment alignment;
    const char* name;
  };
  for (const Case& c : {Case{Text::Alignment::Left, "left"}, Case{Text::Alignment::Center, "centre"},
                        Case{Text::Alignment::Right, "right"}}) {
    const TextRasteriser::Bitmap bitmap = Render("l\nWWWWWW", 0, c.alignment);
    const auto [first, last] = InkColumns(bitmap, 0, oneLine);
    ASSERT_GE(last, first) << c.name << ": the short line has ink";
    const int middle = (first + last) / 2;
    if (c.alignment == Text::Alignment::Left) {
      EXPECT_LT(last, bitmap.width / 4) << c.name;
    }
    if (c.alignment == Text::Alignment::Right) {
      EXPECT_GT(first, bitmap.width * 3 / 4) << c.name;
    }
    if (c.alignment == Text::Alignment::Center) {
      EXPECT_NEAR(middle, bitmap.width / 2, kSize / 8) << c.name;
    }
  }
}

TEST_F(TextRasteriserTest, GlyphsAreInkOnClearGroundAndBoldIsHeavier) {
  ASSERT_TRUE(texts.HasFont());
  const TextRasteriser::Bitmap regular = Render("H", 0);
  const TextRasteriser::Bitmap bold = texts.Render("H", Text::Weight::Bold, kSize, 0, Text::Alignment::Center);
  const auto ink = [](const TextRasteriser::Bitmap& b) {
    return std::count_if(b.coverage.begin(), b.coverage.end(), [](std::uint8_t c) { return c > 200; });
  };
  EXPECT_GT(ink(regular), 0);
  EXPECT_GT(std::count(regular.coverage.begin(), regular.coverage.end(), 0), ink(regular)) << "not a filled box";
  EXPECT_GT(ink(bold), ink(regular) * 5 / 4);
  // A character the face lacks is drawn as its missing-glyph box, not dropped.
  EXPECT_GT(Width("\U0010FFFD"), 0);
  EXPECT_EQ(Render("", 0).coverage.size(), 0u);
}

TEST(TextRasteriserFonts, AMissingTruncatedOrForeignFontLeavesTextsUndrawn) {
  nibblewick::testing::TempDir dir;
  std::ifstream real(fs::path(TextRasteriser::AssetFontFolder()) / "DejaVuSans.ttf", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 4096u * 4) << "the truncated case cuts at 4 KB";
  struct Case {
    const char* name;
    std::string contents;  // of DejaVuSans.ttf; null for no file
    bool present;
  };
  const Case cases[] = {
      {"missing", "", false},
      {"empty", "", true},
      {"truncated", bytes.substr(0, 4096), true},
      {"foreign", "<html>not a font</html>", true},
  };
  for (const Case& c : cases) {
    const fs::path folder = dir.Path() / c.name;
    fs::create_directories(folder);
    if (c.present) std::ofstream(folder / "DejaVuSans.ttf", std::ios::binary) << c.contents;
    TextRasteriser texts(folder.string());
    EXPECT_FALSE(texts.HasFont()) << c.name;
    EXPECT_EQ(texts.Width("Level 1", Text::Weight::Regular, kSize), 0) << c.name;
    EXPECT_TRUE(texts.Render("Level 1", Text::Weight::Bold, kSize, 100, Text::Alignment::Left).coverage.empty())
        << c.name;
  }
}

}  // namespace
}  // namespace nibblewick::platform
