// DecimalTest.cpp: conversions into the decimal, exact arithmetic, rounding when digits run
// out, overflow, comparison and hashing.
#include "engine/numbers/Decimal.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::engine {
namespace {

// Checks decimals built from integers, binary floating point and powers of ten, mostly by
// comparing their invariant text, which shows the scale as well as the value. Max() composes the
// largest value, 2^96 - 1, as 2^32 * (2^64 - 1) + (2^32 - 1), and the tests use it to probe the
// edge where a result is either rounded or refused with an error.
Decimal Max() { return Decimal(std::uint64_t{1} << 32) * Decimal(UINT64_MAX) + Decimal(0xFFFFFFFFU); }

TEST(Decimal, IntegersAreExact) {
  EXPECT_EQ(Decimal(0).ToInvariantString(), "0");
  EXPECT_EQ(Decimal(-42).ToInvariantString(), "-42");
  EXPECT_EQ(Decimal(INT64_MIN).ToInvariantString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(UINT64_MAX).ToInvariantString(), "18446744073709551615");
  EXPECT_EQ(Max().ToInvariantString(), "79228162514264337593543950335");
}

TEST(Decimal, FromBinaryRoundsToSignificantDigits) {
  // Doubles are cut to 15 significant digits, so 123456789012345678 turns into 123456789012346000.
  // Values too small for scale 28 become zero instead of raising an error.
  const std::vector<std::pair<double, const char*>> doubles = {
      {12.5, "12.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {-2.0 / 3, "-0.666666666666667"},
      {1e27, "1000000000000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {1e-30, "0"},
      {0.0, "0"},
      {1.5e-28, "0.0000000000000000000000000002"},  // 1.5 at scale 28 rounds half to even
  };
  for (const auto& [value, text] : doubles) {
    EXPECT_EQ(Decimal::FromDouble(value).ToInvariantString(), text) << value;
  }
  EXPECT_EQ(Decimal::FromFloat(0.1F).ToInvariantString(), "0.1");
  EXPECT_EQ(Decimal::FromFloat(1e27F).ToInvariantString(), "1000000000000000000000000000");
  // A float cannot hold 16777217 and stores 16777216; rounding that to seven significant digits
  // gives 16777220.
  EXPECT_EQ(Decimal::FromFloat(16777217.0F).ToInvariantString(), "16777220");
  EXPECT_EQ(Decimal::FromFloat(1.0F / 3).ToInvariantString(), "0.3333333");
}

TEST(Decimal, FromBinaryRaisesOutsideTheRange) {
  // The largest decimal is about 7.92e28, so 1e29 is already too big in either direction, and
  // infinities and NaN have no decimal form.
  for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan(""),
                       1e29, -1e29, 1e300}) {
    EXPECT_THROW(Decimal::FromDouble(value), OverflowError) << value;
  }
  EXPECT_THROW(Decimal::FromFloat(1e30F), OverflowError);
  EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), OverflowError);
  // 7.9e28 lies just below the limit and must still convert.
  EXPECT_EQ(Decimal::FromDouble(7.9e28).ToInvariantString(), "79000000000000000000000000000");
}

TEST(Decimal, ArithmeticIsExactAndKeepsTheScale) {
  const Decimal tenth = Decimal::FromDouble(0.1);
  EXPECT_EQ((tenth + Decimal::FromDouble(0.2)).ToInvariantString(), "0.3");
  // 150 * 10^-2 is 1.50 at scale 2, and adding 1 keeps that scale, hence the trailing zero in
  // 2.50.
  EXPECT_EQ((Decimal(150) * Decimal::PowerOfTen(-2) + Decimal(1)).ToInvariantString(), "2.50");
  EXPECT_EQ((Decimal(1) - Decimal::FromDouble(2.25)).ToInvariantString(), "-1.25");
  EXPECT_EQ((Decimal::FromDouble(1.5) * Decimal::FromDouble(-0.1)).ToInvariantString(), "-0.15");
  EXPECT_EQ((Max() - Max()).ToInvariantString(), "0");
  // Max() leaves no room for a fraction, so 0.4 is rounded away instead of overflowing.
  EXPECT_EQ((Max() + Decimal::FromDouble(0.4)).ToInvariantString(), Max().ToInvariantString());
  EXPECT_EQ((-Decimal(5)).ToInvariantString(), "-5");
  // Negating zero must not produce "-0".
  EXPECT_EQ((-Decimal(0)).ToInvariantString(), "0");
}

TEST(Decimal, RoundsHalfToEvenWhenDigitsRunOut) {
  const Decimal smallest = Decimal::PowerOfTen(-28);
  // Half of the smallest unit is a tie between 0 and 1 and goes to the even 0, still printed with
  // 28 decimals. Likewise 1.5 and 2.5 units both become 2, while 2.51 is no tie and becomes 3.
  EXPECT_EQ((smallest * Decimal::FromDouble(0.5)).ToInvariantString(), "0.0000000000000000000000000000");
  EXPECT_EQ((smallest * Decimal::FromDouble(1.5)).ToInvariantString(), "0.0000000000000000000000000002");
  EXPECT_EQ((smallest * Decimal::FromDouble(2.5)).ToInvariantString(), "0.0000000000000000000000000002");
  EXPECT_EQ((smallest * Decimal::FromDouble(2.51)).ToInvariantString(), "0.0000000000000000000000000003");
  // 29 digits: the sum needs one digit more than 96 bits hold at scale 28.
  const Decimal third = Decimal(1) * Decimal::FromDouble(0.333333333333333);
  // At scale 28 the coefficient would be 10^29 + 1, above the 96-bit limit of about 7.9 * 10^28,
  // so one decimal is given up and 27 remain.
  EXPECT_EQ((Decimal(10) + Decimal::PowerOfTen(-28)).ToInvariantString(), "10.000000000000000000000000000");
  EXPECT_EQ(third.Scale(), 15);
}

TEST(Decimal, OverflowRaises) {
  // Here whole units would be lost, which rounding cannot absorb, so the operation throws.
  EXPECT_THROW(Max() + Decimal(1), OverflowError);
  EXPECT_THROW(-Max() - Decimal(1), OverflowError);
  EXPECT_THROW(Max() * Decimal(2), OverflowError);
  // An exponent beyond 28 either way is reported as a bad argument, not as an overflow.
  EXPECT_THROW(Decimal::PowerOfTen(29), ArgumentError);
  EXPECT_THROW(Decimal::PowerOfTen(-29), ArgumentError);
}

TEST(Decimal, ComparesAndHashesByValue) {
  const Decimal a = Decimal(150) * Decimal::PowerOfTen(-2);
  const Decimal b = Decimal::FromDouble(1.5);
  // 1.50 and 1.5 differ in scale but not in value. Equal values need equal hashes, or lookups in
  // hashed containers would miss them; the zeros below check the same at scales 0 and 5.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(std::hash<Decimal>{}(Decimal(0)), std::hash<Decimal>{}(Decimal(0) * Decimal::PowerOfTen(-5)));
  EXPECT_LT(Decimal(-2), Decimal(-1));
  EXPECT_LT(Decimal(-1), Decimal(0));
  EXPECT_LT(Decimal::FromDouble(0.001), Decimal(1));
  EXPECT_GT(Max(), Decimal::PowerOfTen(28));
  EXPECT_EQ(Decimal::Compare(Decimal(3), Decimal::FromDouble(2.999)), 1);
  EXPECT_EQ(Decimal::Compare(Decimal(-3), Decimal::FromDouble(-2.999)), -1);
}

TEST(Decimal, ToDoubleIsTheNearestDouble) {
  EXPECT_EQ(Decimal::FromDouble(15.5).ToDouble(), 15.5);
  EXPECT_EQ(Decimal::FromDouble(0.1).ToDouble(), 0.1);
  // 2^96 - 1 needs more bits than a double has, so both sides round to the same nearest double.
  EXPECT_EQ(Max().ToDouble(), 79228162514264337593543950335.0);
  EXPECT_EQ(Decimal(-7).ToDouble(), -7.0);
}

}  // namespace
}  // namespace nibblewick::engine
