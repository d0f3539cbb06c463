// FontCoverageTest.cpp: the shipped fonts are cut down to the characters the game shows
// (scripts/subset-fonts.sh), so every character a text of the game can hold must still have a
// glyph in both faces: printable ASCII (numbers, currency suffixes, typed names) and every
// character in the sources and the game data, where the UI's texts and the currency names live.
// A text with a new character fails here until the fonts are cut again with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <fmt/format.h>

#include "platform/text/FontFace.h"
#include "platform/text/TextRasteriser.h"
#include "platform/text/Utf8.h"

namespace nibblewick::platform {
namespace {

namespace fs = std::filesystem;

void AddCharactersOf(const fs::path& file, std::set<char32_t>& out) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char32_t c : DecodeUtf8(bytes)) {
    if (c >= 0x20 && c != 0x7F) out.insert(c);
  }
}

// Every character the game's texts can hold; U+FFFD stands for a broken one.
std::set<char32_t> CharactersTheGameShows() {
  std::set<char32_t> characters{kReplacementCharacter};
  for (char32_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
  for (const char* folder : {"src", "assets/data"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(NIBBLEWICK_SOURCE_DIR) / folder)) {
      if (entry.is_regular_file()) AddCharactersOf(entry.path(), characters);
    }
  }
  return characters;
}

TEST(FontCoverageTest, EveryCharacterTheGameShowsHasAGlyphInBothFaces) {
  const std::set<char32_t> characters = CharactersTheGameShows();
  ASSERT_GT(characters.size(), 95U) << "the scan found none of the game's non-ASCII characters (×, …)";
  for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    std::string error;
    const auto font = FontFace::Load((fs::path(TextRasteriser::AssetFontFolder()) / face).string(), error);
    ASSERT_NE(font, nullptr) << error;
    std::string missing;
    for (const char32_t c : characters) {
      if (font->GlyphOf(c) == 0) missing += fmt::format(" U+{:04X}", static_cast<std::uint32_t>(c));
    }
    EXPECT_TRUE(missing.empty()) << face << " has no glyph for" << missing << ": add them to scripts/subset-fonts.sh";
  }
}

}  // namespace
}  // namespace nibblewick::platform
