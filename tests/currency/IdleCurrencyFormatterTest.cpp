// IdleCurrencyFormatterTest.cpp: the short, long and exponent text forms, every suffix
// boundary, rounding, and the shared formatter behind ToStringInCurrency.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CurrencyTestSupport.h"
#include "currency/IdleCurrencyToExponentForm.h"
#include "currency/IdleCurrencyToLongString.h"
#include "currency/IdleCurrencyToShortString.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::MyCurrency {
namespace {

// 10^n as a normalised value.
IdleCurrency PowerOfTen(int n) { return IdleCurrency(0.1, n + 1); }

// A value is written as mantissa and power of ten, so {0.5, 3} stands for 500, while
// IdleCurrency(1234) takes the plain amount.
struct TextCase {
  IdleCurrency value;
  const char* text;
};

// Takes the formatter through its interface, so one loop serves the short, long and exponent
// forms. A mismatch prints the value and the loop goes on, so one run reports every wrong row.
void ExpectTexts(const IIdleCurrencyFormatter& formatter, const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(formatter.ToReadbleString(c.value), c.text) << ::testing::PrintToString(c.value);
  }
}

// The suffix is fixed before rounding: 999999 is 999.999K, and rounding to two decimals gives
// 1000K, not 1M. From 10^15 the letter pairs advance every three powers, so az is 15 + 3 x 25 = 90
// and ba is 93. Past fz at 10^480 the power itself is written. The last row is 5000 x 10^INT_MAX,
// or 50 x 10^2147483649; that power no longer fits an int, so it must be worked out in a wider
// type.
TEST(IdleCurrencyToShortString, WritesLetterSuffixes) {
  ExpectTexts(IdleCurrencyToShortString(), {
                                               {IdleCurrency::Zero(), "0"},
                                               {{0.0005, 0}, "0"},
                                               {{0.002, 0}, ""},  // rounds to zero under "#"
                                               {{0.7, 0}, "1"},
                                               {{2.5, 0}, "3"},  // halves away from zero
                                               {{0.5, 3}, "500"},
                                               {{-0.5, 3}, "0"},
                                               {IdleCurrency(1234), "1.23K"},
                                               {IdleCurrency(1500000), "1.5M"},
                                               {IdleCurrency(999999), "1000K"},
                                               {PowerOfTen(9), "1B"},
                                               {PowerOfTen(12), "1T"},
                                               {PowerOfTen(15), "1aa"},
                                               {IdleCurrency(0.25, 19), "2.5ab"},
                                               {PowerOfTen(90), "1az"},
                                               {PowerOfTen(93), "1ba"},
                                               {PowerOfTen(168), "1bz"},
                                               {PowerOfTen(171), "1ca"},
                                               {PowerOfTen(480), "1fz"},
                                               {PowerOfTen(483), "1+e483"},
                                               {{5000, INT_MAX}, "50+e2147483649"},
                                           });
}

// Builds the suffix list independently of the formatter and checks both ends of each suffix's
// range.
TEST(IdleCurrencyToShortString, EverySuffixBoundary) {
  const IdleCurrencyToShortString formatter;
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string> suffixes = {"K", "M", "B", "T"};
  // 156 is 6 x 26, the pairs aa to fz: n / 26 picks the first letter and n % 26 the second, so n =
  // 27 gives bb.
  for (std::size_t n = 0; n < 156; ++n) suffixes.push_back({letters[n / 26], letters[n % 26]});
  for (std::size_t i = 0; i < suffixes.size(); ++i) {
    // Index 0 is K at 10^3, index 4 is aa at 10^15 and the last, index 159, is fz at 10^480.
    const int e = 3 * static_cast<int>(i + 1);
    EXPECT_EQ(formatter.ToReadbleString(PowerOfTen(e)), "1" + suffixes[i]);
    // This is 999.994 x 10^e, which still rounds down to 999.99; for e = 3 the amount is 999994. A
    // little more would round up to 1000 with the same suffix.
    EXPECT_EQ(formatter.ToReadbleString(IdleCurrency(0.999994, e + 3)), "999.99" + suffixes[i]);
  }
  EXPECT_EQ(formatter.FutureAlphapets.front(), "a");
  EXPECT_EQ(formatter.FutureAlphapets.back(), "z");
}

// Names end at 10^240, and 10^243 falls back to the written power. Below one the fraction is kept
// without a leading zero, .5, where the short form rounds to a whole number.
TEST(IdleCurrencyToLongString, WritesMagnitudeNames) {
  const IdleCurrencyToLongString formatter;
  ExpectTexts(formatter, {
                             {IdleCurrency(1234), "1.23 Thousand"},
                             {PowerOfTen(6), "1 Million"},
                             {PowerOfTen(12), "1 Trillion"},
                             {PowerOfTen(15), "1 Quadrillion"},
                             {PowerOfTen(18), "1 Quintillion"},
                             {PowerOfTen(240), "1 Novemseptuagintillion"},
                             {PowerOfTen(243), "1+e243"},
                             {{0.5, 0}, ".5"},
                             {IdleCurrency(999), "999"},
                             {IdleCurrency::Zero(), "0"},
                         });
  // Entry n names 10^(15 + 3n), so the 76 entries run from 10^15 to 10^240. Thousand to Trillion
  // are not in this list.
  for (int n = 0; n < 76; ++n) {
    EXPECT_EQ(formatter.ToReadbleString(PowerOfTen(15 + 3 * n)),
              "1 " + formatter.FutureSuffixes[static_cast<std::size_t>(n)]);
  }
  // The loop above takes its expected names from the formatter's own list, so it cannot notice a
  // changed spelling. These two lines pin the text of the entries for 10^153 and 10^204.
  EXPECT_EQ(formatter.FutureSuffixes[46], "Quinragintillion");
  EXPECT_EQ(formatter.FutureSuffixes[63], "Septsexagintillion");
}

// The power appears only from a thousand up: 500 stays plain, while 1234 becomes 1.23 with e3.
TEST(IdleCurrencyToExponentForm, WritesThePowerOfTen) {
  ExpectTexts(IdleCurrencyToExponentForm(), {
                                                {IdleCurrency(1234), "1.23+e3"},
                                                {IdleCurrency(500), "500"},
                                                {PowerOfTen(15), "1+e15"},
                                                {{0.5, 0}, ".5"},
                                                {IdleCurrency::Zero(), "0"},
                                            });
}

TEST(IdleCurrencyFormatters, SeparatorFollowsTheLocale) {
  const IdleCurrencyToShortString shortForm;
  const IdleCurrencyToLongString longForm;
  EXPECT_EQ(shortForm.ToReadbleString(IdleCurrency(1234)), "1.23K");
  // Both formatters were built before the locale changed and still switch to the comma, so the
  // separator is looked up when text is made, not kept from construction.
  const engine::ScopedNumberLocale german("de_DE");
  EXPECT_EQ(shortForm.ToReadbleString(IdleCurrency(1234)), "1,23K");
  EXPECT_EQ(longForm.ToReadbleString({0.5, 0}), ",5");
  // Without decimals there is no separator to change.
  EXPECT_EQ(shortForm.ToReadbleString(IdleCurrency(999)), "999");
}

TEST(IdleCurrencyText, SharedFormatterIsShortAndReplaceable) {
  const IdleCurrency amount(1234);
  EXPECT_EQ(amount.ToStringInCurrency(), "1.23K");
  EXPECT_EQ(amount.ToShortStringRound(), "1.23K");
  EXPECT_EQ(amount.ToString(), "1.23K");
  // The formatter is static, shared by all amounts, so the existing amount changes its text
  // without being touched.
  IdleCurrency::SetcurrencyFormatter(std::make_unique<IdleCurrencyToLongString>());
  EXPECT_EQ(amount.ToStringInCurrency(), "1.23 Thousand");
  // Puts the short form back; otherwise later tests in the same process would get long names.
  IdleCurrency::SetcurrencyFormatter(std::make_unique<IdleCurrencyToShortString>());
  EXPECT_EQ(amount.ToStringInCurrency(), "1.23K");
  // A null formatter is refused with an exception, so the shared one cannot be emptied this way.
  EXPECT_THROW(IdleCurrency::SetcurrencyFormatter(nullptr), engine::ArgumentError);
}

}  // namespace
}  // namespace nibblewick::MyCurrency
