// SaveCodeTest.cpp: a save code gives back the save file's text byte for byte; anything else
// pasted is refused with one line, and no code unpacks beyond the largest save.
#include "persistence/SaveCode.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/diagnostics/Errors.h"
#include "persistence/SaveFile.h"

namespace nibblewick {
namespace {

std::string Refusal(const std::string& code) {
  try {
    SaveCode::Decode(code);
  } catch (const engine::FormatError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(SaveCodeTest, TextsOfEveryLengthComeBack) {
  // Lengths around each base64 group boundary, and bytes of every value.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 255u, 256u, 257u}) {
    const std::string text = (all + all).substr(0, length);
    const std::string code = SaveCode::Encode(text);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(SaveCode::Decode(code), text) << length;
  }
}

TEST(SaveCodeTest, BlanksAndLineBreaksOfAPastedCodeAreIgnored) {
  const std::string text = R"({"format":"nibblewick save","version":1})";
  std::string code = SaveCode::Encode(text);
  std::string wrapped = "  \n";
  for (std::size_t i = 0; i < code.size(); i += 7) wrapped += code.substr(i, 7) + "\r\n";
  EXPECT_EQ(SaveCode::Decode(wrapped + "\t "), text);
}

TEST(SaveCodeTest, WhatIsNoSaveCodeIsRefusedWithOneLine) {
  const std::string code = SaveCode::Encode(std::string(5000, 'x') + "the end");
  std::string flipped = code;
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
  struct Case {
    const char* name;
    std::string code;
  };
  const Case cases[] = {
      {"nothing", ""},
      {"blanks only", " \n "},
      {"cut short", code.substr(0, code.size() - 5)},
      {"cut at a group boundary", code.substr(0, code.size() / 8 * 4)},
      {"a character changed", flipped},
      {"a sentence", "Hello, this is my save!"},
      {"plain base64 of text", "aGVsbG8gd29ybGQ="},
      {"the save file itself", R"({"format":"nibblewick save"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string why = Refusal(c.code);
    EXPECT_NE(why, "accepted");
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  }
}

// A few kilobytes of code that would unpack into far more than any save.
TEST(SaveCodeTest, ACodeThatUnpacksBeyondTheLargestSaveIsRefused) {
  const std::string code = SaveCode::Encode(std::string(SaveFile::kLargestFile + 1, ' '));
  EXPECT_LT(code.size(), 100'000u);
  EXPECT_NE(Refusal(code).find("more than"), std::string::npos);
  const std::string largest(SaveFile::kLargestFile, ' ');
  EXPECT_EQ(SaveCode::Decode(SaveCode::Encode(largest)).size(), largest.size());
}

}  // namespace
}  // namespace nibblewick
