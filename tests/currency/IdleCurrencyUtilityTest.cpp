// IdleCurrencyUtilityTest.cpp: the word table, the amount parser with its logged lookup error,
// and the magnitude multipliers.
#include "currency/IdleCurrencyUtility.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CurrencyTestSupport.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::MyCurrency {
namespace {

// The 28 keys are seven magnitudes with four spellings each: short and long, in lower and upper
// case. The size is checked after an explicit UpdateMapping, so filling the table again must not
// add keys.
TEST(IdleCurrencyUtilityMapping, HasFourKeysPerMagnitude) {
  IdleCurrencyUtility::UpdateMapping();
  const auto& mapping = IdleCurrencyUtility::mapping();
  EXPECT_EQ(mapping.size(), 28U);
  for (const char* key : {"k", "K", "thousand", "THOUSAND"}) {
    EXPECT_EQ(mapping.at(key), CurrencyDigits::THOUSAND) << key;
  }
  EXPECT_EQ(mapping.at("QU"), CurrencyDigits::QUINTILLION);
  EXPECT_EQ(mapping.at("sextillion"), CurrencyDigits::SEXTILLION);
  EXPECT_EQ(IdleCurrencyUtility::GetEnumFromString(""), CurrencyDigits::ONE);
  EXPECT_EQ(CurrencyDigitsName(CurrencyDigits::NOVEDECILLION), "NOVEDECILLION");
}

// The amount is what RealValue should return, so a case does not depend on how the parser stores
// the fields.
struct ParseCase {
  const char* text;
  double amount;
};

// Outer spaces are ignored, and a number part that is missing or malformed, such as 1.2.3, gives 0
// and no error. The quintillion factor is the single-precision 1e18F, which is not exactly 10^18,
// so the expected value is built from the same constant. EXPECT_DOUBLE_EQ leaves room for the
// rounding that the mantissa form adds.
TEST(IdleCurrencyUtilityParse, NumberTimesMagnitude) {
  const std::vector<ParseCase> cases = {
      {"1.5k", 1500},
      {"1.5K", 1500},
      {"1.5THOUSAND", 1500},
      {"1.5thousand", 1500},
      {"3MILLION", 3e6},
      {"  7b  ", 7e9},
      {"", 0},
      {"k", 0},
      {"1.2.3", 0},
      {".5", 0.5},
      {"2.5qu", 2.5 * static_cast<double>(1e18F)},
  };
  for (const ParseCase& c : cases) {
    EXPECT_DOUBLE_EQ(IdleCurrencyUtility::GetParseValue(c.text).RealValue(), c.amount) << c.text;
  }
  // 2 × 1000 by the rules: (0.2, 1) × (0.1, 4), renormalised.
  EXPECT_TRUE(HasFields(IdleCurrencyUtility::GetParseValue("2k"), 0.2 * 0.1 * 10, 4));
  EXPECT_TRUE(HasFields(IdleCurrencyUtility::GetParseValue("5"), 0.5, 1));
}

// Only the spellings in the table match: Thousand in mixed case is unknown, and in "1.5 k" the
// inner space stays part of the word. The capture is created inside the loop so that each word
// starts with an empty log.
TEST(IdleCurrencyUtilityParse, UnknownWordIsLoggedTwiceAndRaised) {
  for (const std::string word : {"x", " k", "Thousand"}) {
    engine::ScopedLogCapture capture;
    const std::string text = (word == "Thousand" ? "2" : "1.5") + word;
    EXPECT_THROW(IdleCurrencyUtility::GetParseValue(text), engine::KeyNotFoundError) << text;
    const auto& lines = capture.Sink().Lines();
    // This has to be an ASSERT, because the lines below index into the list.
    ASSERT_EQ(lines.size(), 2U) << text;
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[0].message, word);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
    EXPECT_TRUE(lines[1].message.ends_with(" : " + word)) << lines[1].message;
    // The separator is three characters long, so this requires some text in front of it without
    // fixing the wording.
    EXPECT_GT(lines[1].message.size(), word.size() + 3);
  }
}

TEST(IdleCurrencyUtilityParse, NumberFollowsTheLocale) {
  const engine::ScopedNumberLocale german("de_DE");
  // '.' groups digits in de_DE, so "1.5" is fifteen.
  EXPECT_DOUBLE_EQ(IdleCurrencyUtility::GetParseValue("1.5k").RealValue(), 15000);
}

// Forty nines are about 1e40, which a double can hold but a float, ending near 3.4e38, cannot.
TEST(IdleCurrencyUtilityParse, NumberBeyondTheFloatRangeRaisesOverflow) {
  EXPECT_THROW(IdleCurrencyUtility::GetParseValue(std::string(40, '9')), engine::OverflowError);
}

// Values without a multiplier of their own, here the casts of 0 and 99, count as 1 and do not
// raise. Expected amounts use the float constants, since exact powers of ten would be off by more
// than EXPECT_DOUBLE_EQ allows: 10^12 differs by 4096.
TEST(IdleCurrencyUtilityCurrencyFrom, UsesTheDocumentedMultipliers) {
  const std::vector<std::pair<CurrencyDigits, double>> cases = {
      {CurrencyDigits::ONE, 1},
      {CurrencyDigits::TEN, 10},
      {CurrencyDigits::HUNDRED, 100},
      {CurrencyDigits::THOUSAND, 1e3},
      {CurrencyDigits::MILLION, 1e6},
      {CurrencyDigits::BILLION, 1e9},
      // From TRILLION on the single-precision powers of ten: 10^12 is 999999995904.
      {CurrencyDigits::TRILLION, 999999995904.0},
      {CurrencyDigits::QUADRILLION, static_cast<double>(1e15F)},
      {CurrencyDigits::UNDECILLION, static_cast<double>(1e36F)},
      {static_cast<CurrencyDigits>(0), 1},
      {static_cast<CurrencyDigits>(99), 1},
  };
  for (const auto& [digits, multiplier] : cases) {
    EXPECT_DOUBLE_EQ(IdleCurrencyUtility::CurrencyFrom(digits, 7).RealValue(), 7 * multiplier)
        << CurrencyDigitsName(digits);
  }
  // The next magnitude after 10^36 is 10^39, beyond the largest float, so even an amount of 1
  // raises.
  EXPECT_THROW(IdleCurrencyUtility::CurrencyFrom(CurrencyDigits::DUODECILLION, 1), engine::OverflowError);
}

}  // namespace
}  // namespace nibblewick::MyCurrency
