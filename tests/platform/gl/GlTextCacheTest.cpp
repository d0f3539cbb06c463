// GlTextCacheTest.cpp: texts on a real GL context (SDL's offscreen driver): a line too wide for
// its box wraps, or, when it asks to shrink, stays one line with glyphs small enough to fit;
// a line that fits is drawn at its own size either way; bold texts come from the bold face;
// only a text's ink goes on its page; texts share atlas pages without overlapping, and those of a
// full page move to a new one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GlDrivers.h"
#include "platform/gl/GlTextCache.h"
#include "platform/sdl/SdlWindow.h"

namespace nibblewick::platform {
namespace {

using engine::Text;

class GlTextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::KeepGlDriversLoaded();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window = SdlWindow::Open("text test", 64, 64, error);
    if (!window) GTEST_SKIP() << "no offscreen window: " << error;
    texts = std::make_unique<GlTextCache>(TextRasteriser::AssetFontFolder());
  }
  void TearDown() override {
    texts.reset();
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  GlTextCache::Texture Get(const std::string& text, int boxWidth, Text::Overflow overflow,
                           Text::Weight weight = Text::Weight::Regular) {
    const GlTextCache::Texture* texture =
        texts->Get(text, {kSize, boxWidth, Text::Alignment::Center, overflow, weight});
    EXPECT_NE(texture, nullptr) << text;
    return texture != nullptr ? *texture : GlTextCache::Texture{};
  }

  static constexpr int kSize = 52;  // pixels
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlTextCache> texts;
};

TEST_F(GlTextCacheTest, ATooWideLineWrapsOrShrinksAsItAsks) {
  const GlTextCache::Texture roomy = Get("Level 1000", 1000, Text::Overflow::Wrap);
  ASSERT_GT(roomy.width, 200);
  const int oneLine = roomy.height;

  const GlTextCache::Texture wrapped = Get("Level 1000", 200, Text::Overflow::Wrap);
  EXPECT_GT(wrapped.height, oneLine * 3 / 2) << "two lines";

  const GlTextCache::Texture shrunk = Get("Level 1000", 200, Text::Overflow::Shrink);
  EXPECT_LE(shrunk.width, 200);
  EXPECT_GT(shrunk.width, 160) << "no smaller than it needs";
  EXPECT_LT(shrunk.height, oneLine);
  EXPECT_EQ(shrunk.pixelSize, kSize) << "drawn as it is, not scaled back up";
}

TEST_F(GlTextCacheTest, ALineThatFitsKeepsItsSizeAndBreaksAlwaysWrap) {
  const GlTextCache::Texture wrapped = Get("Level 1", 1000, Text::Overflow::Wrap);
  const GlTextCache::Texture shrunk = Get("Level 1", 1000, Text::Overflow::Shrink);
  EXPECT_EQ(shrunk.width, wrapped.width);
  EXPECT_EQ(shrunk.height, wrapped.height);

  const GlTextCache::Texture twoLines = Get("Reset?\nSure?", 1000, Text::Overflow::Shrink);
  EXPECT_GT(twoLines.height, wrapped.height * 3 / 2);
}

TEST_F(GlTextCacheTest, BoldTextsAreDrawnInTheBoldFace) {
  const GlTextCache::Texture regular = Get("Level 1", 1000, Text::Overflow::Shrink);
  const GlTextCache::Texture bold = Get("Level 1", 1000, Text::Overflow::Shrink, Text::Weight::Bold);
  EXPECT_GT(bold.width, regular.width) << "heavier strokes take more room";
}

TEST_F(GlTextCacheTest, OnlyTheInkGoesOnThePageAndItLiesInTheLaidOutText) {
  const GlTextCache::Texture low = Get("ace", 1000, Text::Overflow::Wrap);
  const GlTextCache::Texture tall = Get("Ág", 1000, Text::Overflow::Wrap);
  for (const GlTextCache::Texture& t : {low, tall}) {
    EXPECT_GE(t.inkLeft, 0);
    EXPECT_GE(t.inkTop, 0);
    EXPECT_LE(t.inkLeft + t.inkWidth, t.width);
    EXPECT_LE(t.inkTop + t.inkHeight, t.height);
  }
  EXPECT_EQ(low.height, tall.height) << "lines of one size";
  EXPECT_LT(low.inkHeight, low.height * 2 / 3) << "no ascender, no descender";
  EXPECT_GT(low.inkTop, 0);
  EXPECT_GT(tall.inkHeight, low.inkHeight * 3 / 2);

  const GlTextCache::Texture blank = Get("   ", 1000, Text::Overflow::Wrap);
  EXPECT_NE(blank.id, 0u) << "kept, so that it is not laid out again every frame";
  EXPECT_EQ(blank.inkWidth * blank.inkHeight, 1);
}

TEST_F(GlTextCacheTest, TextsSharePagesApartAndLeaveAFullPageForANewOne) {
  std::vector<GlTextCache::Texture> placed;
  std::set<GLuint> pages;
  // Large distinct texts until a second page opens.
  for (int i = 0; pages.size() < 2 && i < 2000; ++i) {
    placed.push_back(Get("Coins " + std::to_string(i * 7919), 2000, Text::Overflow::Shrink));
    pages.insert(placed.back().id);
  }
  ASSERT_EQ(pages.size(), 2u) << "the first page filled";
  for (std::size_t a = 0; a < placed.size(); ++a) {
    const GlTextCache::Texture& t = placed[a];
    EXPECT_LE(t.x + t.inkWidth, t.pageWidth);
    EXPECT_LE(t.y + t.inkHeight, t.pageHeight);
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      const GlTextCache::Texture& u = placed[b];
      const bool apart = t.id != u.id || t.x + t.inkWidth < u.x || u.x + u.inkWidth < t.x || t.y + t.inkHeight < u.y ||
                         u.y + u.inkHeight < t.y;
      ASSERT_TRUE(apart) << a << " and " << b << " overlap";
    }
  }
  // The first text, asked for again, leaves the full page for the open one, at the same size.
  const GlTextCache::Texture moved = Get("Coins 0", 2000, Text::Overflow::Shrink);
  EXPECT_EQ(moved.id, placed.back().id);
  EXPECT_EQ(moved.width, placed.front().width);
  EXPECT_EQ(moved.height, placed.front().height);
}

}  // namespace
}  // namespace nibblewick::platform
