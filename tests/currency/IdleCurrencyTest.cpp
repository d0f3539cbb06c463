// IdleCurrencyTest.cpp: construction, normalisation, arithmetic, display form, comparison,
// conversions and the save form of IdleCurrency, including raw values at the int limits.
#include "currency/IdleCurrency.h"

#include <any>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "CurrencyTestSupport.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/InvariantNumber.h"

namespace nibblewick::MyCurrency {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A value of 1 or more is divided by ten until it is below 1, and the divisions are counted as the
// exponent: 123 goes 12.3, 1.23, 0.123 with exponent 3. The expected values repeat the divisions
// one by one because each rounds, and HasFields compares exactly. Values below 1 are not scaled
// up, so 0.05 and -5 keep exponent 0.
TEST(IdleCurrencyConstruction, FollowsTheDivideDownRule) {
  EXPECT_TRUE(HasFields(IdleCurrency(123.0), 123.0 / 10 / 10 / 10, 3));
  EXPECT_TRUE(HasFields(IdleCurrency(1), 0.1, 1));
  EXPECT_TRUE(HasFields(IdleCurrency(1000), 1000.0 / 10 / 10 / 10 / 10, 4));
  EXPECT_TRUE(HasFields(IdleCurrency(0.05), 0.05, 0));
  EXPECT_TRUE(HasFields(IdleCurrency(-5), -5, 0));
  // A bool skips the dividing: true is (1.0, 0) while the integer 1 is (0.1, 1). The two compare
  // equal with == but not with Equals.
  EXPECT_TRUE(HasFields(IdleCurrency(true), 1.0, 0));
  EXPECT_TRUE(HasFields(IdleCurrency(false), 0, 0));
  EXPECT_TRUE(HasFields(IdleCurrency(1.5F), 0.15, 1));
  EXPECT_TRUE(HasFields(IdleCurrency(std::uint64_t{10}), 0.1, 2));
  EXPECT_TRUE(HasFields(IdleCurrency(u'A'), 65.0 / 10 / 10, 2));
  EXPECT_TRUE(HasFields(IdleCurrency(engine::Decimal(250)), 0.25, 3));
  // The constructor with two arguments stores its fields as given, so callers can build
  // unnormalised values.
  EXPECT_TRUE(HasFields(IdleCurrency(500.0, 0), 500, 0));  // raw
  EXPECT_TRUE(HasFields(IdleCurrency::Zero(), 0, 0));
}

// Infinity divided by ten is still infinity, so the loop would have no end and the constructor
// must raise. NaN and minus infinity are not at or above 1, so they are stored unchanged with
// exponent 0.
TEST(IdleCurrencyConstruction, InfinityRaisesInsteadOfDividingForever) {
  EXPECT_THROW(IdleCurrency{kInf}, engine::OverflowError);
  EXPECT_THROW(IdleCurrency{std::numeric_limits<float>::infinity()}, engine::OverflowError);
  EXPECT_TRUE(std::isnan(IdleCurrency(std::nan("")).Value()));
  EXPECT_TRUE(HasFields(IdleCurrency(-kInf), -kInf, 0));
  // The mantissa is compared with that of an identical construction, so this line really pins the
  // exponent: about 1.8e308 takes 309 divisions to drop below 1.
  EXPECT_TRUE(HasFields(IdleCurrency(std::numeric_limits<double>::max()),
                        IdleCurrency(std::numeric_limits<double>::max()).Value(), 309));
}

// The operation is a plain function pointer, so Add, Subtract, Multiply and Divide can share one
// table. Mantissa and exp are the exact fields expected, not just an equal amount.
struct BinaryCase {
  const char* name;
  IdleCurrency a;
  IdleCurrency b;
  IdleCurrency (*op)(const IdleCurrency&, const IdleCurrency&);
  double mantissa;
  int exp;
};

// Addition aligns the smaller operand to the larger exponent. At a difference of 16, 0.9 / 1e16 is
// 9e-17, still enough to change the last bit of 0.5; from 17 on the smaller operand is dropped.
// That shortcut also bypasses the clamp: 500 - 700 gives (0, 0), but (0.5, 3) - (0.5, 20) gives
// (-0.5, 20). Division renormalises as well: 500 / 40 is 1.25 at exponent 1, stored as (0.125, 2).
TEST(IdleCurrencyArithmetic, MatchesTheRules) {
  const std::vector<BinaryCase> cases = {
      {"500 + 700", {0.5, 3}, {0.7, 3}, IdleCurrency::Add, (0.5 + 0.7) / 10, 4},
      {"difference 17 drops", {0.5, 20}, {0.9, 3}, IdleCurrency::Add, 0.5, 20},
      {"difference 16 adds", {0.5, 20}, {0.9, 4}, IdleCurrency::Add, 0.9 / 1e16 + 0.5, 20},
      {"smaller exponent left", {0.9, 4}, {0.5, 20}, IdleCurrency::Add, 0.9 / 1e16 + 0.5, 20},
      {"raw operands normalise", {500, 0}, {5000, 0}, IdleCurrency::Add, 5500.0 / 1e1 / 1e1 / 1e1 / 1e1, 4},
      {"below zero clamps", {0.5, 3}, {0.7, 3}, IdleCurrency::Subtract, 0, 0},
      {"pass-through minus", {0.5, 3}, {0.5, 20}, IdleCurrency::Subtract, -0.5, 20},
      {"small remainder", {0.5, 3}, {0.45, 3}, IdleCurrency::Subtract, (0.5 - 0.45) * 10, 2},
      {"multiply", {0.5, 3}, {0.4, 2}, IdleCurrency::Multiply, 0.5 * 0.4, 5},
      {"multiply by zero", {0.5, 3}, {0, 9}, IdleCurrency::Multiply, 0, 0},
      {"divide", {0.5, 3}, {0.4, 2}, IdleCurrency::Divide, 0.5 / 0.4 / 10, 2},
      {"divide negative", {-0.5, 3}, {0.4, 2}, IdleCurrency::Divide, 0, 0},
  };
  for (const BinaryCase& c : cases) {
    EXPECT_TRUE(HasFields(c.op(c.a, c.b), c.mantissa, c.exp)) << c.name;
  }
}

// A plain number is first converted by the divide-down rule, so 3 becomes (0.3, 1) and 500 * 3
// gives 0.15 at exponent 4. With 1.5F the product 0.075 falls below 0.1 and is scaled back up by
// ten, lowering the exponent to 3.
TEST(IdleCurrencyArithmetic, OperatorsWithFloatsAndIntsOnEitherSide) {
  const IdleCurrency a(0.5, 3);
  EXPECT_TRUE(HasFields(a * 3, 0.5 * 0.3, 4));
  EXPECT_TRUE(HasFields(3 * a, 0.3 * 0.5, 4));
  EXPECT_TRUE(HasFields(a * 1.5F, 0.5 * 0.15 * 10, 3));
  EXPECT_TRUE(HasFields(1.5F * a, 0.15 * 0.5 * 10, 3));
  EXPECT_TRUE(HasFields(a + 500, (0.5 + 0.5) / 10, 4));
  // From here on == is enough: it compares amounts by their display forms and ignores how the
  // fields are stored.
  EXPECT_EQ(a + 500, IdleCurrency(1000));
  EXPECT_EQ(a - 200, IdleCurrency(300));
  EXPECT_EQ(1000 - a, IdleCurrency(500));
  EXPECT_EQ(a / 5, IdleCurrency(100));
  EXPECT_EQ(1000 / a, IdleCurrency(2));
  EXPECT_EQ(a + 0.5F, IdleCurrency(500.5));
  EXPECT_EQ(a - 0.5F, IdleCurrency(499.5));
  EXPECT_EQ(0.5F + a, IdleCurrency(500.5));
  EXPECT_EQ(a / 0.5F, IdleCurrency(1000));
}

// Only the mantissa decides whether a divisor is zero, so a raw zero with exponent 7 raises just
// like (0, 0). The integer 0 takes the same path after conversion.
TEST(IdleCurrencyArithmetic, DivisionByZeroRaises) {
  for (const IdleCurrency& zero : {IdleCurrency(0.0, 0), IdleCurrency(0.0, 7)}) {
    EXPECT_THROW(IdleCurrency(0.5, 3) / zero, engine::DivideByZeroError);
  }
  EXPECT_THROW(IdleCurrency(0.5, 3) / 0, engine::DivideByZeroError);
}

// Increment and decrement act on the mantissa, not on the amount: a++ turns (0.5, 3) into (1.5,
// 3), which is 500 into 1500, and leaves it unnormalised. Negation keeps the minus sign, whereas
// Subtract clamps a negative difference to zero when the exponents are close.
TEST(IdleCurrencyArithmetic, UnaryOperatorsKeepTheExponentAndDoNotClamp) {
  IdleCurrency a(0.5, 3);
  EXPECT_TRUE(HasFields(-a, -0.5, 3));
  EXPECT_TRUE(HasFields(+a, 0.5, 3));
  EXPECT_TRUE(HasFields(IdleCurrency::Abs(IdleCurrency(-0.5, 3)), 0.5, 3));
  EXPECT_TRUE(HasFields(IdleCurrency(-0.5, 3).ToAbs(), 0.5, 3));
  EXPECT_TRUE(HasFields(a++, 0.5, 3));
  EXPECT_TRUE(HasFields(a, 1.5, 3));
  EXPECT_TRUE(HasFields(--a, 0.5, 3));
  EXPECT_EQ(IdleCurrency(-0.5, 3).Sign(), -1);
  EXPECT_EQ(IdleCurrency::Zero().Sign(), 0);
  EXPECT_EQ(a.Sign(), 1);
}

// Raw values from the store can hold any int exponent; nothing may overflow silently.
TEST(IdleCurrencyArithmetic, ExponentsAtTheIntLimitsRaiseOrPassThrough) {
  // The two exponents lie 4294967295 apart, which does not fit in an int, so the difference has to
  // be taken in a wider type. The larger operand then passes through, negated when it is the one
  // subtracted.
  EXPECT_TRUE(HasFields(IdleCurrency(0.5, kIntMax) + IdleCurrency(0.5, kIntMin), 0.5, kIntMax));
  EXPECT_TRUE(HasFields(IdleCurrency(0.5, kIntMin) - IdleCurrency(0.5, kIntMax), -0.5, kIntMax));
  // 0.5 + 0.6 is 1.1, and normalising it would need an exponent one above INT_MAX. The two
  // products after it leave the range at the top and at the bottom. In the last case the exponents
  // are fine, but the mantissa product overflows to infinity.
  EXPECT_THROW(IdleCurrency(0.5, kIntMax) + IdleCurrency(0.6, kIntMax), engine::OverflowError);
  EXPECT_THROW(IdleCurrency(0.5, kIntMax) * IdleCurrency(0.5, 5), engine::OverflowError);
  EXPECT_THROW(IdleCurrency(0.5, kIntMin) * IdleCurrency(0.5, -5), engine::OverflowError);
  EXPECT_THROW(IdleCurrency(1e300, 0) * IdleCurrency(1e300, 0), engine::OverflowError);
}

// The display form has a mantissa below 1000 and an exponent that is a multiple of three, or 0 for
// small amounts. For (0.12345, 7), four multiplications by ten give 1234.5 at exponent 3, and one
// division by 1000 gives 1.2345 at 6. The expected values follow the same steps in the same order,
// since another order could round differently.
TEST(IdleCurrencyDisplayForm, MatchesTheRules) {
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.12345, 7}), 0.12345 * 10 * 10 * 10 * 10 / 1000, 6));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.5, 3}), 1e3 * 0.5, 0));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.1, 4}), 0.1 * 10, 3));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.5, 5}), 0.5 * 10 * 10, 3));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.999, 3}), 1e3 * 0.999, 0));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({5000, 0}), 5, 3));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.5, -1}), 0.5 * std::pow(10.0, -1), 0));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.1, 1}), 1, 0));
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0.5, 7}), 0.5 * 10 * 10 * 10 * 10 / 1000, 6));
  IdleCurrency inPlace(0.5, 3);
  // The member Format rewrites the object itself, while the static one used above returns the
  // result.
  inPlace.Format();
  EXPECT_TRUE(HasFields(inPlace, 500, 0));
}

TEST(IdleCurrencyDisplayForm, DegenerateMantissasEndQuickly) {
  // The loop "times 10 while below 100" never ends by itself for 0 or negative mantissas; it
  // stops at exponent 3, which must not take 2^31 steps.
  EXPECT_TRUE(HasFields(IdleCurrency::Format({0, kIntMax}), 0, 3));
  // Multiplying -0.5 by ten overflows to minus infinity after 309 steps, and further steps no
  // longer change it. The rest can therefore be skipped without altering the result.
  const IdleCurrency::DisplayForm negative = IdleCurrency::GetDisplayForm({-0.5, kIntMax});
  EXPECT_EQ(negative.value, -kInf);
  EXPECT_EQ(negative.exp, 3);
  EXPECT_TRUE(std::isnan(IdleCurrency::GetDisplayForm({std::nan(""), 9}).value));
}

// DisplayForm holds a 64-bit exponent, so 5000 at INT_MAX can be shown as 50 at INT_MAX + 2.
// Format has to put that exponent back into an int field and raises, while Compare works on the
// wide form and still gives an answer.
TEST(IdleCurrencyDisplayForm, ExponentPastTheIntRangeRaisesOnlyInFormat) {
  const IdleCurrency::DisplayForm shown = IdleCurrency::GetDisplayForm({5000, kIntMax});
  EXPECT_EQ(shown.exp, std::int64_t{kIntMax} + 2);
  EXPECT_THROW(IdleCurrency::Format({5000, kIntMax}), engine::OverflowError);
  EXPECT_EQ(IdleCurrency::Compare({5000, kIntMax}, {0.5, kIntMax}), 1);
}

// Expected is exactly -1, 0 or 1, the result of comparing left with right.
struct CompareCase {
  IdleCurrency left;
  IdleCurrency right;
  int expected;
};

// For positive amounts the display exponent outranks the mantissa: (0.1, 4) shows as (1, 3) and
// beats (0.999, 3), which shows as (999, 0). Zeros are equal whatever exponent they carry, and a
// negative value is below zero even with a larger exponent.
TEST(IdleCurrencyComparison, ComparesDisplayForms) {
  const std::vector<CompareCase> cases = {
      {{0.5, 3}, {500, 0}, 0},
      {{0.1, 4}, {0.999, 3}, 1},
      {IdleCurrency::Zero(), {0.5, -1}, -1},
      {{0, 5}, IdleCurrency::Zero(), 0},
      {{-0.5, 3}, IdleCurrency::Zero(), -1},
      {IdleCurrency::Zero(), {-0.5, 3}, 1},
      {{0.5, 20}, {0.9, 19}, 1},
      {{0.5, 4}, {0.6, 4}, -1},
      {{5000, 0}, {0.5, 4}, 0},
      {IdleCurrency(1000), {1, 3}, 0},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(IdleCurrency::Compare(c.left, c.right), c.expected)
        << ::testing::PrintToString(c.left) << " vs " << ::testing::PrintToString(c.right);
    EXPECT_EQ(c.left.CompareTo(c.right), c.expected);
    // The six operators must agree with the sign of Compare, so each case checks them all against
    // the one expected number.
    EXPECT_EQ(c.left == c.right, c.expected == 0);
    EXPECT_EQ(c.left != c.right, c.expected != 0);
    EXPECT_EQ(c.left < c.right, c.expected < 0);
    EXPECT_EQ(c.left <= c.right, c.expected <= 0);
    EXPECT_EQ(c.left > c.right, c.expected > 0);
    EXPECT_EQ(c.left >= c.right, c.expected >= 0);
  }
}

// std::any matches only the exact stored type, with no numeric conversion, so each accepted type
// needs its own entry here. 1LL is listed beside std::int64_t because that alias is plain long on
// some platforms. A char is refused although char16_t is accepted, and so are a string and an
// empty object.
TEST(IdleCurrencyComparison, ComparesWithDynamicallyTypedObjects) {
  const IdleCurrency one(1);
  const std::vector<std::any> ones = {std::any(IdleCurrency(1)),
                                      std::any(true),
                                      std::any(std::int8_t{1}),
                                      std::any(std::uint8_t{1}),
                                      std::any(std::int16_t{1}),
                                      std::any(std::uint16_t{1}),
                                      std::any(1),
                                      std::any(1U),
                                      std::any(std::int64_t{1}),
                                      std::any(std::uint64_t{1}),
                                      std::any(1LL),
                                      std::any(u'\x01'),
                                      std::any(engine::Decimal(1)),
                                      std::any(1.0F),
                                      std::any(1.0)};
  for (const std::any& object : ones) {
    EXPECT_EQ(IdleCurrency::Compare(one, object), 0) << object.type().name();
    EXPECT_EQ(one.CompareTo(object), 0) << object.type().name();
  }
  EXPECT_EQ(IdleCurrency::Compare(one, std::any(5)), -1);
  EXPECT_THROW(IdleCurrency::Compare(one, std::any()), engine::ArgumentError);
  EXPECT_THROW(IdleCurrency::Compare(one, std::any(std::string("1"))), engine::ArgumentError);
  EXPECT_THROW(IdleCurrency::Compare(one, std::any('1')), engine::ArgumentError);
}

// Equals compares the stored fields and == compares amounts, so (0.5, 3) and (500, 0) differ under
// the first and match under the second. The hash follows the fields too. Equals does not convert
// other types, so an int of 500 is unequal, unlike in CompareTo.
TEST(IdleCurrencyEquality, EqualsIsFieldWiseAndMatchesTheHash) {
  const IdleCurrency normalised(0.5, 3);
  const IdleCurrency raw(500, 0);
  EXPECT_TRUE(normalised == raw);
  EXPECT_FALSE(normalised.Equals(raw));
  EXPECT_TRUE(normalised.Equals(IdleCurrency(0.5, 3)));
  EXPECT_TRUE(normalised.Equals(std::any(IdleCurrency(0.5, 3))));
  EXPECT_FALSE(normalised.Equals(std::any(500)));
  EXPECT_EQ(normalised.GetHashCode(), IdleCurrency(0.5, 3).GetHashCode());
  EXPECT_EQ(std::hash<IdleCurrency>{}(normalised), normalised.GetHashCode());
  // Two NaN mantissas count as equal here, although == on doubles says otherwise. Without this a
  // NaN value would not equal its own copy.
  EXPECT_TRUE(IdleCurrency(std::nan(""), 1).Equals(IdleCurrency(std::nan(""), 1)));

  std::unordered_set<IdleCurrency> set = {normalised, raw, IdleCurrency(0.5, 3)};
  // The repeated (0.5, 3) collapses into one entry, while the two ways of storing 500 stay
  // separate.
  EXPECT_EQ(set.size(), 2U);
}

// RealValue saturates at the largest double when the amount is too big, so it does not raise. The
// explicit conversion to double raises for the same value.
TEST(IdleCurrencyConversion, RealValue) {
  EXPECT_EQ(IdleCurrency(0.5, 400).RealValue(), std::numeric_limits<double>::max());
  EXPECT_EQ(IdleCurrency(0.5, 3).RealValue(), 500);
  EXPECT_EQ(IdleCurrency(0.5, -1).RealValue(), 0.1 * 0.5);
}

// Integer conversions check the range before the fraction is cut off. 255.5 therefore raises for a
// byte and -0.5 raises for an unsigned type, though truncation would give 255 and 0. Inside the
// range the fraction is dropped, so 65.9 becomes 65.
TEST(IdleCurrencyConversion, ConvertsOrRaisesOverflow) {
  EXPECT_THROW((void)static_cast<double>(IdleCurrency(0.5, 400)), engine::OverflowError);
  EXPECT_THROW((void)static_cast<std::uint8_t>(IdleCurrency(0.3, 3)), engine::OverflowError);
  EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(255, 0)), 255);
  EXPECT_THROW((void)static_cast<std::uint8_t>(IdleCurrency(255.5, 0)), engine::OverflowError);
  EXPECT_THROW((void)static_cast<std::uint8_t>(IdleCurrency(-0.5, 0)), engine::OverflowError);
  EXPECT_EQ(static_cast<std::int16_t>(IdleCurrency(-32768, 0)), -32768);
  EXPECT_THROW((void)static_cast<std::int16_t>(IdleCurrency(-32768.5, 0)), engine::OverflowError);
  EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(-2147483648.0, 0)), INT32_MIN);
  EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(0.5, 3)), 500);
  EXPECT_THROW((void)static_cast<std::int32_t>(IdleCurrency(2147483647.5, 0)), engine::OverflowError);
  EXPECT_EQ(static_cast<std::uint32_t>(IdleCurrency(4294967295.0, 0)), 4294967295U);
  EXPECT_EQ(static_cast<char16_t>(IdleCurrency(65.9, 0)), u'A');
  EXPECT_EQ(static_cast<std::uint16_t>(IdleCurrency(65535, 0)), 65535);
  EXPECT_EQ(static_cast<std::int64_t>(IdleCurrency(-0x1p63, 0)), INT64_MIN);
  // 2^63 is the first double above the signed 64-bit range; the real maximum, 2^63 - 1, has no
  // exact double and would round up to this value. The unsigned check below uses 2^64 for the same
  // reason.
  EXPECT_THROW((void)static_cast<std::int64_t>(IdleCurrency(0x1p63, 0)), engine::OverflowError);
  EXPECT_THROW((void)static_cast<std::uint64_t>(IdleCurrency(0x1p64, 0)), engine::OverflowError);
  EXPECT_EQ(static_cast<std::uint64_t>(IdleCurrency(0x1p63, 0)), std::uint64_t{1} << 63);
  // The 64-bit unsigned conversion does not special-case a zero mantissa.
  EXPECT_THROW((void)static_cast<std::uint64_t>(IdleCurrency(0, 400)), engine::OverflowError);
  EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(0, 400)), 0);
  EXPECT_EQ(static_cast<double>(IdleCurrency(0, 400)), 0);
  // The float conversion is bounded by the exponent field: 37 goes through and 38 raises. The
  // mantissa is not part of that check, so (1e5, 37), an amount of 1e42, arrives as float
  // infinity.
  EXPECT_FLOAT_EQ(static_cast<float>(IdleCurrency(0.5, 37)), 5e36F);
  EXPECT_THROW((void)static_cast<float>(IdleCurrency(0.5, 38)), engine::OverflowError);
  EXPECT_EQ(static_cast<float>(IdleCurrency(1e5, 37)), std::numeric_limits<float>::infinity());
  // Casting NaN to an integer is undefined in C++, so it has to be caught before the cast.
  EXPECT_THROW((void)static_cast<std::int32_t>(IdleCurrency(std::nan(""), 0)), engine::OverflowError);
  EXPECT_TRUE(static_cast<bool>(IdleCurrency(0.5, 3)));
  EXPECT_FALSE(static_cast<bool>(IdleCurrency(0, 3)));
}

// EXPECT_EQ allows no tolerance, so an entry one rounding away from std::pow fails. Other tests
// here expect exact mantissas, which such a difference could change.
TEST(IdleCurrencyPowersOfTen, TableIsBitIdenticalToPow) {
  for (std::int64_t n = -30; n <= 40; ++n) {
    EXPECT_EQ(detail::PowerOfTen(n), std::pow(10.0, static_cast<double>(n))) << n;
  }
}

struct SaveCase {
  IdleCurrency value;
  const char* text;
};

// The saved text is the mantissa, a minus sign and the exponent. The mantissa is rounded to 15
// significant digits, so the digits beyond that are lost. A negative exponent gives two minus
// signs in a row, as in 0.5--2, and a small mantissa brings its own, as in 1E-05-0; a reader
// cannot simply split at the first minus.
TEST(IdleCurrencySaveForm, WritesFifteenSignificantDigits) {
  const std::vector<SaveCase> cases = {
      {{0.5, 3}, "0.5-3"},   {IdleCurrency::Zero(), "0-0"}, {{0.123456789012345678, 40}, "0.123456789012346-40"},
      {{500, 0}, "500-0"},   {{0.00001, 0}, "1E-05-0"},     {{1.5e15, 2}, "1.5E+15-2"},
      {{-0.5, 3}, "-0.5-3"}, {{0.5, -2}, "0.5--2"},
  };
  for (const SaveCase& c : cases) EXPECT_EQ(IdleCurrency::GetAsStringToSave(c.value), c.text);
}

// The round trip is exact because these mantissas have at most 15 significant digits. One with
// more would come back rounded.
TEST(IdleCurrencySaveForm, EveryWrittenFormReadsBackUnchanged) {
  const std::vector<std::string> mantissas = {
      "0",          "0.0001",          "0.00012345", "0.1",  "0.5",    "0.999999999999999", "1",
      "123456.789", "999999999999999", "1e-05",      "-0.5", "1.5e15", "0.123456789012345"};
  const std::vector<int> exps = {0, 1, 3, 16, 40, 308, 482, 1000, kIntMax, -2, kIntMin};
  for (const std::string& m : mantissas) {
    for (int e : exps) {
      const IdleCurrency value(engine::InvariantNumber::ParseDouble(m), e);
      const std::string saved = IdleCurrency::GetAsStringToSave(value);
      // The default (9, 9) is not among the tested values, so silently falling back to it would be
      // noticed.
      EXPECT_TRUE(IdleCurrency::FromString(saved, {9, 9}).Equals(value)) << saved;
    }
  }
  // Moves the decimal point of a full 15-digit mantissa from 0.000123456789012345 up to
  // 123456789012345, to catch a digit lost at any of these positions.
  for (int digits = -4; digits < 15; ++digits) {
    const IdleCurrency value(engine::InvariantNumber::ParseDouble(fmt::format("1.23456789012345e{}", digits)), 7);
    EXPECT_TRUE(IdleCurrency::FromString(IdleCurrency::GetAsStringToSave(value), {}).Equals(value));
  }
}

// Reading keeps the fields as written, so 500-0 stays (500, 0) and is not normalised. After a
// complete mantissa and exponent, another minus ends the parsing, and what follows it need not be
// a number.
TEST(IdleCurrencySaveForm, ReadsRawValuesAndIgnoresFurtherPieces) {
  EXPECT_TRUE(HasFields(IdleCurrency::FromString("0.5-3", {}), 0.5, 3));
  EXPECT_TRUE(HasFields(IdleCurrency::FromString("500-0", {}), 500, 0));
  EXPECT_TRUE(HasFields(IdleCurrency::FromString("0.5-3-7", {}), 0.5, 3));
  EXPECT_TRUE(HasFields(IdleCurrency::FromString("0.5-3-", {}), 0.5, 3));
  EXPECT_TRUE(HasFields(IdleCurrency::FromString("0.5-3-x", {}), 0.5, 3));
}

// The minus decides between fallback and error: without one the text is not taken as a saved
// value, even when it is a valid number such as 0.5 or 12.
TEST(IdleCurrencySaveForm, TextWithoutMinusGivesTheDefault) {
  const IdleCurrency fallback(0.7, 2);
  for (const char* text : {"", "abc", "0.5", "12"}) {
    EXPECT_TRUE(IdleCurrency::FromString(text, fallback).Equals(fallback)) << text;
  }
}

// Once a minus is present, both parts must be complete and in range. In 1E-05 and -0.5- the minus
// signs leave no exponent to read, and 2147483648 is one above INT_MAX. NaN, infinities, hex and a
// decimal comma are refused as well. The very long text must fail in the same way.
TEST(IdleCurrencySaveForm, MalformedTextWithMinusRaises) {
  const std::string longText = std::string(100000, '9') + "-" + std::string(100000, '9');
  for (const std::string& text : std::vector<std::string>{
           "abc-3",   "-",          "-3",          "--",      "0.5-",           "0.5-x",
           "0.5-3.5", "-0.5-",      "0.5---3",     "0.5- ",   "1,5-3",          "0x1-3",
           "NaN-0",   "Infinity-1", "-Infinity-1", "1e999-0", "0.5-2147483648", "0.5-99999999999999999999",
           "1E-05",   "0.5-1e3",    longText}) {
    // Cutting the text to 30 characters keeps a failure on the 200001-character case readable.
    EXPECT_THROW(IdleCurrency::FromString(text, {}), engine::FormatError) << text.substr(0, 30);
  }
}

}  // namespace
}  // namespace nibblewick::MyCurrency
