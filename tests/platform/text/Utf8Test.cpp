// Utf8Test.cpp: UI texts decode to their code points; every byte that does not form a character
// becomes one U+FFFD and decoding goes on after it.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace nibblewick::platform {
namespace {

constexpr char32_t kBad = kReplacementCharacter;

TEST(Utf8, DecodesCharactersAndReplacesEachBrokenByte) {
  struct Case {
    std::string text;
    std::u32string codepoints;
  };
  const Case cases[] = {
      {"", U""},
      {"Level 7", U"Level 7"},
      {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},                // two-byte
      {"12,5\xE2\x80\xAF\xE2\x82\xAC", U"12,5\u202F\u20AC"},  // three-byte: narrow space, euro
      {"\xF0\x9F\x90\x9C", U"\U0001F41C"},                    // four-byte
      {"a\xFF"
       "b",
       {U'a', kBad, U'b'}},  // never a lead byte
      {"\xC3", {kBad}},      // cut short at the end
      {"\xE2\x82"
       "x",
       {kBad, kBad, U'x'}},                            // cut short before a character
      {"\xC0\xAF", {kBad, kBad}},                      // overlong '/'
      {"\xED\xA0\x80", {kBad, kBad, kBad}},            // a surrogate
      {"\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.codepoints) << c.text;
}

}  // namespace
}  // namespace nibblewick::platform
