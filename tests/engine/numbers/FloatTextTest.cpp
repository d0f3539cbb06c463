// FloatTextTest.cpp: FloatText writes and reads exactly what the standard <charconv> does, on
// the edge values of each form and on a seeded sweep of bit patterns, so saved texts stay the
// same bytes whichever of the two a build uses.
#include "engine/numbers/FloatText.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace nibblewick::engine {
namespace {

// Takes the standard library's to_chars and from_chars as the reference and demands identical
// results from FloatText. Two helpers produce the reference texts, and ExpectSameParse runs both
// parsers on one text. The tests go from chosen edge values, through a seeded sweep that writes
// each value and parses a share of the texts back, to texts at the range limits or badly formed.
std::string StdShortest(float value) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

std::string StdScientific(double value, int fractionDigits) {
  char buffer[64];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, fractionDigits);
  // to_chars writes no terminating null, so the end pointer sets the length. With the 14 digits
  // used at most here, the longest text is 22 characters, such as -1.12345678901234e+308.
  return std::string(buffer, written.ptr);
}

// Both parsers on the same text: the same end, error and bits (the value untouched on an error).
template <typename T>
void ExpectSameParse(const std::string& text) {
  // Both start from the same odd value, so a parser that stores something on an error shows up as
  // a difference.
  T expected = T(-7);
  T actual = T(-7);
  const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
  const auto got = FloatText::Parse(text.data(), text.data() + text.size(), actual);
  // Offsets show how much was consumed: "12abc" must stop after 2 characters.
  EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << text;
  EXPECT_EQ(got.ec, want.ec) << text;
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  // Comparing bits tells -0 from 0 and lets a NaN match itself, which == would not.
  EXPECT_EQ(std::bit_cast<Bits>(actual), std::bit_cast<Bits>(expected)) << text;
}

TEST(FloatText, ShortestMatchesToCharsOnEdgeValues) {
  using L = std::numeric_limits<float>;
  // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216. The powers of ten
  // lie around the switch between plain and exponent form.
  const std::vector<float> values = {0.0f,          -0.0f,          1.0f,           -1.5f,           0.1f,
                                     1e-5f,         1e-4f,          123456.0f,      1e15f,           1e16f,
                                     16777216.0f,   16777217.0f,    123456792.0f,   99999992.0f,     1.45f,
                                     3.0e38f,       L::max(),       L::min(),       L::denorm_min(), L::lowest(),
                                     L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(), 1e10f,
                                     1e9f,          2e-7f};
  for (float value : values) EXPECT_EQ(FloatText::Shortest(value), StdShortest(value)) << StdShortest(value);
  // Fixed texts hold the form independently of the reference: the shorter notation wins, so 1e+15
  // beats sixteen digits and 0.1 beats 1e-01.
  EXPECT_EQ(FloatText::Shortest(1e15f), "1e+15");
  EXPECT_EQ(FloatText::Shortest(0.1f), "0.1");
}

TEST(FloatText, EveryFormMatchesCharconvOnASweepOfBitPatterns) {
  std::mt19937 random(20270102);
  for (int i = 0; i < 200'000; ++i) {
    // Even rounds use these bits directly as a float. Odd ones take the remainder below 100
    // million, whole when i % 4 is 1 and in hundredths when it is 3, so 12345 becomes 12345 or
    // about 123.45.
    const auto bits = static_cast<std::uint32_t>(random());
    // Half random bit patterns (every exponent), half whole and hundredth amounts as the game has.
    const float value =
        i % 2 == 0 ? std::bit_cast<float>(bits) : static_cast<float>(bits % 100'000'000) * (i % 4 == 1 ? 1.0f : 0.01f);
    const std::string shortest = StdShortest(value);
    // Asserted, so the sweep stops at its first mismatch instead of reporting thousands.
    ASSERT_EQ(FloatText::Shortest(value), shortest);
    // A widened float leaves the low 29 fraction bits of a normal double at zero; the factor fills
    // them, so the 14-digit form has real digits to round.
    const double wide = static_cast<double>(value) * 1.000000123;
    for (int digits : {0, 6, 14}) {
      const std::string scientific = StdScientific(wide, digits);
      ASSERT_EQ(FloatText::Scientific(wide, digits), scientific) << scientific;
      // One round in 16 is parsed, 12,500 in all. Those rounds are even, so the parsed texts come
      // from the random bit patterns.
      if (i % 16 == 0) ExpectSameParse<double>(scientific);
    }
    if (i % 16 == 0) ExpectSameParse<float>(shortest);
  }
}

TEST(FloatText, ParseMatchesFromCharsOnRangeEdgesAndBadText) {
  // Several texts sit beside a rounding limit. Half the smallest double is about 2.47e-324, so
  // 2e-324 underflows while 3e-324 rounds up to that double; for float, 7e-46 and 1e-45 do the
  // same. The huge exponents would overflow an integer, yet with a zero in front the value is
  // still zero. The malformed texts check where parsing stops, as in "0x10", which ends after the
  // 0.
  const std::vector<std::string> texts = {"0",
                                          "-0",
                                          "1.5",
                                          "-2.5e-3",
                                          "1e400",
                                          "-1e400",
                                          "1e-400",
                                          "2e-324",
                                          "3e-324",
                                          "2.4703282292062328e-324",
                                          "1.7976931348623159e308",
                                          "1e999999999999",
                                          "0e999999999999",
                                          "inf",
                                          "-Infinity",
                                          "nan",
                                          "NaN(1)",
                                          "",
                                          "-",
                                          "+1",
                                          "e5",
                                          ".5",
                                          "5.",
                                          "1e",
                                          "1e+",
                                          "12abc",
                                          " 1",
                                          "0x10",
                                          "3.4028236e38",
                                          "7e-46",
                                          "1e-45"};
  // Each text goes through both types because their limits differ: 7e-46 is an ordinary double but
  // too small for a float.
  for (const std::string& text : texts) {
    ExpectSameParse<double>(text);
    ExpectSameParse<float>(text);
  }
}

}  // namespace
}  // namespace nibblewick::engine
