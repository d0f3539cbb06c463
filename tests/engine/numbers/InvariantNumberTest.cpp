// InvariantNumberTest.cpp: the 15-digit general format and the strict culture-independent
// parsers.
#include "engine/numbers/InvariantNumber.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::engine {
namespace {

// Checks double formatting and the double, float and 32-bit integer parsers against tables of text
// and value. Malformed text raises FormatError in the double and integer parsers. They differ on
// range: a double that is too large becomes infinity and one too small becomes zero, while an
// integer out of range is refused.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(InvariantNumberFormat, GeneralFormatWithFifteenDigits) {
  // Rounding to 15 digits comes before the choice of notation: 999999999999999.9 rounds up to
  // 10^15 and so prints as 1E+15. Plain notation reaches down to 0.0001; 0.00001 already takes an
  // exponent.
  const std::vector<std::pair<double, const char*>> cases = {
      {0.5, "0.5"},
      {0, "0"},
      {-0.0, "-0"},
      {0.123456789012345678, "0.123456789012346"},
      {500, "500"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {0.000012345, "1.2345E-05"},
      {123456789012345, "123456789012345"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {1.5e15, "1.5E+15"},
      {1e300, "1E+300"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.3"},
      {std::nan(""), "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {5e-324, "4.94065645841247E-324"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(InvariantNumber::FormatDouble(value), text);
}

TEST(InvariantNumberParse, AcceptsPlainAndScientificNotation) {
  // Range depends on the whole number, not on the exponent alone: 100000e-330 is 1e-325, below the
  // smallest double, and becomes 0.
  const std::vector<std::pair<const char*, double>> cases = {
      {"0.5", 0.5},       {" 1.5 ", 1.5},       {"-2", -2},
      {"+3", 3},          {".5", 0.5},          {"5.", 5},
      {"1e3", 1000},      {"1E-05", 0.00001},   {"-0", -0.0},
      {"1e400", kInf},    {"-1e400", -kInf},    {"1e-400", 0},
      {"Infinity", kInf}, {"-infinity", -kInf}, {"0.000000000000000000000000000001e430", kInf},
      {"100000e-330", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(InvariantNumber::ParseDouble(text), value) << text;
  // NaN compares unequal even to itself, so it cannot be a row in the table.
  EXPECT_TRUE(std::isnan(InvariantNumber::ParseDouble("NaN")));
  EXPECT_EQ(InvariantNumber::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(InvariantNumber::ParseFloat("0.1"), 0.1F);
}

TEST(InvariantNumberParse, RejectsEverythingElse) {
  // "Infinity" is accepted in the test above, but the short form "inf" is not, nor are decimal
  // commas or digits outside ASCII.
  for (const char* text :
       {"", " ", "abc", "1.2.3", "1e", "e5", "--1", "1,5", "0x10", "inf", "1 2", ".", "+", "1e+", "nan1", "1..", "١"}) {
    EXPECT_THROW(InvariantNumber::ParseDouble(text), FormatError) << text;
  }
}

TEST(InvariantNumberParse, Int32) {
  const std::vector<std::pair<const char*, std::int32_t>> good = {
      {"3", 3}, {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX}, {" +7 ", 7}, {"007", 7}};
  for (const auto& [text, value] : good) EXPECT_EQ(InvariantNumber::ParseInt32(text), value);
  // Includes one step past each end of the 32-bit range, and a 20-digit number that would not fit
  // 64 bits either.
  for (const char* text : {"", "-", "2147483648", "-2147483649", "3.0", "1e3", "99999999999999999999", "1 2", "x"}) {
    EXPECT_THROW(InvariantNumber::ParseInt32(text), FormatError) << text;
  }
}

}  // namespace
}  // namespace nibblewick::engine
