// CoinTest.cpp: the decimal coin (fallback to MAX_LIMIT, no clamping) and CurrencyConverter's
// parser, short text and percentages.
#include "currency/Coin.h"

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/CurrencyConverter.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::MyCurrency {
namespace {

using engine::Decimal;

// The invariant text ignores the current locale and shows the number of decimal places, so "0.00"
// and "0" can be told apart.
std::string Text(const Coin& coin) { return coin.Value().ToInvariantString(); }

// 2^96 - 1, the largest decimal.
Decimal DecimalMax() { return Decimal(std::uint64_t{1} << 32) * Decimal(UINT64_MAX) + Decimal(0xFFFFFFFFU); }

TEST(Coin, ArithmeticIsExactDecimal) {
  // The calls change this coin in place, so the order matters: 12.5 + 3 = 15.5, times 0.1 = 1.55,
  // minus 2 = -0.45, plus 0.45 = 0.00.
  Coin coin(12.5);
  EXPECT_EQ(Text(coin.Add(3)), "15.5");
  // The float 0.1F must enter as decimal 0.1 and not as its slightly larger binary value, or the
  // product would not be exactly 1.55.
  EXPECT_EQ(Text(coin.Multiply(0.1F)), "1.55");
  EXPECT_EQ(Text(coin.Subtract(std::int64_t{2})), "-0.45");
  EXPECT_EQ(Text(coin.Add(0.45)), "0.00");
  EXPECT_EQ(Text(Coin(7).Multiply(Coin(6))), "42");
  EXPECT_EQ(Text(Coin(std::int64_t{1} << 40).Subtract(Coin(1))), "1099511627775");
  Coin reset(5);
  // A reset gives a plain "0", unlike the sum above, which keeps its two decimal places.
  reset.ResetValue();
  EXPECT_EQ(Text(reset), "0");
}

// MAX_LIMIT is the result of a failed operation, not a ceiling: a sum that fits the decimal type
// may go beyond it.
TEST(Coin, FailedConversionsAndOverflowsGiveMaxLimit) {
  EXPECT_EQ(Text(Coin(Coin::MAX_LIMIT)), "1000000000000000000000000000");
  EXPECT_EQ(Coin(Coin::MAX_LIMIT).Add(1).Value(), Coin::MAX_LIMIT + Decimal(1));  // no clamp
  // 1e30 is larger than a decimal can hold, so the conversion fails and the whole sum becomes
  // MAX_LIMIT; the 5 is lost.
  EXPECT_EQ(Coin(5).Add(1e30).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(Coin(std::nan("")).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(Coin(1e40).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(Coin(DecimalMax()).Add(1).Value(), Coin::MAX_LIMIT);
  // The fallback ignores the sign: going below the lowest decimal also gives the positive
  // MAX_LIMIT.
  EXPECT_EQ(Coin(-DecimalMax()).Subtract(1).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(Coin(DecimalMax()).Multiply(2).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(Coin(1).Multiply(std::numeric_limits<float>::infinity()).Value(), Coin::MAX_LIMIT);
}

TEST(Coin, OperatorsRaiseOnOverflow) {
  EXPECT_EQ(Text(Coin(2) + Coin(3)), "5");
  EXPECT_EQ(Text(Coin(2) - Coin(3)), "-1");
  // Add returns MAX_LIMIT for these same operands, while the operator throws, so swapping one for
  // the other changes what callers must handle.
  EXPECT_THROW(Coin(DecimalMax()) + Coin(1), engine::OverflowError);
  EXPECT_THROW(Coin(-DecimalMax()) - Coin(1), engine::OverflowError);
}

TEST(Coin, ComparesByDecimalValue) {
  // 150 x 10^-2 is 1.50, the same amount as 1.5 with another number of places. Equality must
  // ignore that difference, and so must the hash below, or equal coins could be held twice in a
  // hashed container.
  EXPECT_TRUE(Coin(1.5) == Coin(Decimal(150) * Decimal::PowerOfTen(-2)));
  EXPECT_TRUE(Coin(1.5).Equals(Coin(Decimal(150) * Decimal::PowerOfTen(-2))));
  EXPECT_EQ(Coin(1.5).GetHashCode(), Coin(Decimal(150) * Decimal::PowerOfTen(-2)).GetHashCode());
  EXPECT_TRUE(Coin(1) < Coin(2));
  EXPECT_TRUE(Coin(-1) <= Coin(0));
  EXPECT_TRUE(Coin(3) > Coin(2.5));
  EXPECT_TRUE(Coin(3) != Coin(2.5));
  EXPECT_EQ(Coin(2).CompareTo(Coin(3)), -1);
  EXPECT_EQ(Coin(2).CompareTo(std::any(Coin(2))), 0);
  // The any must hold a Coin. An int is not converted, and an empty any is refused with the same
  // error.
  EXPECT_THROW(Coin(2).CompareTo(std::any(2)), engine::InvalidCastError);
  EXPECT_THROW(Coin(2).CompareTo(std::any()), engine::InvalidCastError);
}

TEST(Coin, TextsFollowTheLocale) {
  const Coin coin(15.5);
  EXPECT_EQ(coin.ToString(), "15.5");
  EXPECT_EQ(coin.ToStringInCurrency(), "16");
  EXPECT_EQ(coin.ToPercentage(), "15.5%");
  // The German format applies from here to the end of the test; the expectations above run under
  // the locale that was in force before.
  const engine::ScopedNumberLocale german("de_DE");
  EXPECT_EQ(coin.ToString(), "15,5");
  EXPECT_EQ(Coin(-1234567).ToStringInCurrency(), "-1.234.567");
  EXPECT_EQ(Coin(12345).ToStringInCurrency(), "12,35k");
}

TEST(CurrencyConverter, FormatNumberCurrencyRows) {
  // Amounts below 10,000, negative ones included, are written as whole numbers with separators.
  // From there on they are scaled and given a suffix, with two decimals below 100 and one from 100
  // up, and trailing zeros are dropped: 99,999 becomes 99.999, rounds to 100.00 and reads "100k".
  const std::vector<std::pair<Decimal, const char*>> cases = {
      {Decimal(9999), "9,999"},
      {Decimal(10000), "10k"},
      {Decimal(12345), "12.35k"},
      {Decimal(99999), "100k"},
      {Decimal(123456), "123.5k"},
      {Decimal(1000000), "1M"},
      {Decimal(12345678), "12.35M"},
      {Decimal(123456789), "123.5M"},
      {Decimal(1234567890), "1.23B"},
      {Decimal(123456789012), "123.5B"},
      {Decimal::PowerOfTen(12), "1T"},
      {Decimal::PowerOfTen(14), "100T"},
      {Decimal::PowerOfTen(15), "1Q"},
      {Decimal::PowerOfTen(17), "100Q"},
      {Decimal::PowerOfTen(18), "1QU"},
      {Decimal::PowerOfTen(20), "100QU"},
      {Decimal::PowerOfTen(21), "1SX"},
      {Decimal::PowerOfTen(23), "100SX"},
      {Decimal(15) * Decimal::PowerOfTen(23), "1.5SP"},
      {Decimal::PowerOfTen(26), "100SP"},
      {Decimal::PowerOfTen(27), "1OT"},
      {DecimalMax(), "79.23OT"},
      {Decimal(125) * Decimal::PowerOfTen(-2), "1"},  // 1.25 as a whole number
      {Decimal(-1234567), "-1,234,567"},
      {Decimal(10005), "10.01k"},  // the exact tie 10.005 rounds away from zero
  };
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(CurrencyConverter::FormatNumberCurrency(amount), text) << amount.ToInvariantString();
  }
  EXPECT_EQ(CurrencyConverter::ToCurrencyFormat(12345), "12.35k");
  EXPECT_EQ(CurrencyConverter::ToCurrencyFormat(std::int64_t{10000}), "10k");
  EXPECT_EQ(CurrencyConverter::ToCurrencyFormat(Decimal(9999)), "9,999");
}

TEST(CurrencyConverter, Percentages) {
  EXPECT_EQ(CurrencyConverter::ToPercentage(12.5F), "12.5%");
  // The number is taken as a percentage already, so 50 gives "50%" and is not multiplied by 100.
  EXPECT_EQ(CurrencyConverter::ToPercentage(50), "50%");
  EXPECT_EQ(CurrencyConverter::ToPercentage(std::int64_t{-3}), "-3%");
  // 12345 x 10^-3 is 12.345, a tie at two decimals that rounds away from zero to 12.35.
  EXPECT_EQ(CurrencyConverter::ToPercentage(Decimal(12345) * Decimal::PowerOfTen(-3)), "12.35%");
}

TEST(CurrencyConverter, CurrencyFrom) {
  // The product keeps the decimal place of 2.5, hence "2500.0", while the whole amounts below show
  // none.
  EXPECT_EQ(Text(CurrencyConverter::CurrencyFrom(CurrencyDigits::THOUSAND, 2.5F)), "2500.0");
  EXPECT_EQ(Text(CurrencyConverter::CurrencyFrom(CurrencyDigits::ONE, 7)), "7");
  EXPECT_EQ(Text(CurrencyConverter::CurrencyFrom(CurrencyDigits::TEN, 7)), "70");
  EXPECT_EQ(Text(CurrencyConverter::CurrencyFrom(CurrencyDigits::MILLION, 1.5F)), "1500000.0");
  // One octillion is 10^27, exactly MAX_LIMIT. The two larger units below don't fit a decimal and
  // reach the same value through the fallback.
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::OCTILLION, 1).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::NONILLION, 1).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::VIGINTILLION, 1).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::SEPTILLION, 100).Value(), Decimal::PowerOfTen(26));
}

TEST(CurrencyConverter, ParsesWithItsOwnTable) {
  EXPECT_EQ(Text(CurrencyConverter::GetParseValue("2.5k")), "2500.0");
  EXPECT_EQ(Text(CurrencyConverter::GetParseValue("3")), "3");
  // Sixty digits are more than a decimal can hold, so the parser falls back to MAX_LIMIT instead
  // of throwing.
  EXPECT_EQ(CurrencyConverter::GetParseValue(std::string(60, '9')).Value(), Coin::MAX_LIMIT);
  engine::ScopedLogCapture capture;
  // An unknown suffix has no such fallback: it throws, after writing the two log lines counted
  // below.
  EXPECT_THROW(CurrencyConverter::GetParseValue("1.5x"), engine::KeyNotFoundError);
  EXPECT_EQ(capture.Sink().Lines().size(), 2U);
  CurrencyConverter::UpdateMapping();
  EXPECT_EQ(CurrencyConverter::mapping().size(), 28U);
  // Lower-case "qu" finds the unit that the formatter writes as "QU".
  EXPECT_EQ(CurrencyConverter::GetEnumFromString("qu"), CurrencyDigits::QUINTILLION);
}

}  // namespace
}  // namespace nibblewick::MyCurrency
