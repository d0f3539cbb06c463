// IdleCurrency.h: the coin amount of the whole game, a double mantissa times a power of ten.
// Arithmetic and comparison are inline and allocation-free: every creature bite runs them.
// Text forms come from the shared formatter (IIdleCurrencyFormatter.h).
#pragma once

#include <any>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/numbers/Decimal.h"

namespace nibblewick::MyCurrency {

class IIdleCurrencyFormatter;

namespace detail {

// 10^0 .. 10^22 are exactly representable doubles, so std::pow returns exactly these values
// (checked by a test); the table spares the hot path the library call.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline double PowerOfTen(std::int64_t exponent) {
  if (exponent >= 0 && exponent <= 22) return kExactPowersOfTen[exponent];
  return std::pow(10.0, static_cast<double>(exponent));
}

}  // namespace detail

// The amount is m_value × 10^m_exp. Results of + - * / are normalised (0.1 <= m_value < 1) or
// zero; raw values (authored data, values read back from the store) need not be, and every
// operation accepts them. A plain value: it owns nothing.
class IdleCurrency {
 public:
  // The display form: mantissa and exponent as the formatters name them. The exponent is wide
  // because the display form of a raw value near the int limit can step past it.
  struct DisplayForm {
    double value;
    std::int64_t exp;
  };

  constexpr IdleCurrency() = default;
  // Raw: both fields stored unchanged.
  constexpr IdleCurrency(double value, int exp) : m_value(value), m_exp(exp) {}
  explicit IdleCurrency(double value) : IdleCurrency(DividedDown(value)) {}
  explicit IdleCurrency(float value) : IdleCurrency(DividedDown(static_cast<double>(value))) {}
  explicit IdleCurrency(const engine::Decimal& value) : IdleCurrency(DividedDown(value.ToDouble())) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>)
      IdleCurrency(T value)  // NOLINT(google-explicit-constructor): integers convert implicitly
      : IdleCurrency(DividedDown(static_cast<double>(value))) {}
  template <std::same_as<bool> B>
  constexpr IdleCurrency(B value)  // NOLINT(google-explicit-constructor)
      : m_value(value ? 1.0 : 0.0) {}

  static constexpr IdleCurrency Zero() { return IdleCurrency(0.0, 0); }

  double Value() const { return m_value; }
  void SetValue(double value) { m_value = value; }
  int Exp() const { return m_exp; }
  void SetExp(int exp) { m_exp = exp; }
  // The amount as a double; the largest finite double from exponent 308 on.
  double RealValue() const {
    if (m_exp >= 308) return std::numeric_limits<double>::max();
    return detail::PowerOfTen(m_exp) * m_value;
  }
  int Sign() const { return m_value == 0 ? 0 : (m_value > 0 ? 1 : -1); }

  // The formatter behind ToStringInCurrency, shared by all values. Starts as the short form.
  static IIdleCurrencyFormatter& currencyFormatter();
  // Replaces the shared formatter (ArgumentError for null).
  static void SetcurrencyFormatter(std::unique_ptr<IIdleCurrencyFormatter> formatter);

  // [SECTION] Arithmetic: results are normalised, zero or below becomes (0, 0).
  static IdleCurrency Add(const IdleCurrency& a, const IdleCurrency& b) {
    if (a.m_exp == b.m_exp) return Normalised(a.m_value + b.m_value, a.m_exp);
    // Exponent differences are computed wide: raw exponents may be anywhere in the int range.
    const std::int64_t difference = std::int64_t{a.m_exp} - b.m_exp;
    if (difference > 0) {
      if (difference > 16) return a;
      return Normalised(b.m_value / detail::PowerOfTen(difference) + a.m_value, a.m_exp);
    }
    if (-difference > 16) return b;
    return Normalised(a.m_value / detail::PowerOfTen(-difference) + b.m_value, b.m_exp);
  }
  static IdleCurrency Subtract(const IdleCurrency& a, const IdleCurrency& b) {
    return Add(a, IdleCurrency(-b.m_value, b.m_exp));
  }
  static IdleCurrency Multiply(const IdleCurrency& a, const IdleCurrency& b) {
    const double m = a.m_value * b.m_value;
    if (m <= 0) return Zero();
    return Normalised(m, std::int64_t{a.m_exp} + b.m_exp);
  }
  // DivideByZeroError when b is zero.
  static IdleCurrency Divide(const IdleCurrency& a, const IdleCurrency& b) {
    if (Compare(b, Zero()) == 0) ThrowDivideByZero();
    const double m = a.m_value / b.m_value;
    if (m <= 0) return Zero();
    return Normalised(m, std::int64_t{a.m_exp} - b.m_exp);
  }
  static IdleCurrency Abs(const IdleCurrency& value) { return IdleCurrency(std::fabs(value.m_value), value.m_exp); }
  IdleCurrency ToAbs() const { return Abs(*this); }

  friend IdleCurrency operator+(const IdleCurrency& a, const IdleCurrency& b) { return Add(a, b); }
  friend IdleCurrency operator-(const IdleCurrency& a, const IdleCurrency& b) { return Subtract(a, b); }
  friend IdleCurrency operator*(const IdleCurrency& a, const IdleCurrency& b) { return Multiply(a, b); }
  friend IdleCurrency operator/(const IdleCurrency& a, const IdleCurrency& b) { return Divide(a, b); }
  friend IdleCurrency operator+(const IdleCurrency& a, float b) { return a + IdleCurrency(b); }
  friend IdleCurrency operator-(const IdleCurrency& a, float b) { return a - IdleCurrency(b); }
  friend IdleCurrency operator*(const IdleCurrency& a, float b) { return a * IdleCurrency(b); }
  friend IdleCurrency operator/(const IdleCurrency& a, float b) { return a / IdleCurrency(b); }
  friend IdleCurrency operator+(float a, const IdleCurrency& b) { return IdleCurrency(a) + b; }
  friend IdleCurrency operator-(float a, const IdleCurrency& b) { return IdleCurrency(a) - b; }
  friend IdleCurrency operator*(float a, const IdleCurrency& b) { return IdleCurrency(a) * b; }
  friend IdleCurrency operator/(float a, const IdleCurrency& b) { return IdleCurrency(a) / b; }
  friend IdleCurrency operator+(const IdleCurrency& a, int b) { return a + IdleCurrency(b); }
  friend IdleCurrency operator-(const IdleCurrency& a, int b) { return a - IdleCurrency(b); }
  friend IdleCurrency operator*(const IdleCurrency& a, int b) { return a * IdleCurrency(b); }
  friend IdleCurrency operator/(const IdleCurrency& a, int b) { return a / IdleCurrency(b); }
  friend IdleCurrency operator+(int a, const IdleCurrency& b) { return IdleCurrency(a) + b; }
  friend IdleCurrency operator-(int a, const IdleCurrency& b) { return IdleCurrency(a) - b; }
  friend IdleCurrency operator*(int a, const IdleCurrency& b) { return IdleCurrency(a) * b; }
  friend IdleCurrency operator/(int a, const IdleCurrency& b) { return IdleCurrency(a) / b; }

  IdleCurrency operator+() const { return *this; }
  // Unlike binary minus this does not clamp: -(0.5, 3) is (-0.5, 3).
  IdleCurrency operator-() const { return IdleCurrency(-m_value, m_exp); }
  // NOTE: adds 1 to the mantissa, that is 10^m_exp for a normalised value, not one coin.
  IdleCurrency& operator++() {
    m_value += 1.0;
    return *this;
  }
  IdleCurrency operator++(int) {
    const IdleCurrency before = *this;
    ++*this;
    return before;
  }
  IdleCurrency& operator--() {
    m_value -= 1.0;
    return *this;
  }
  IdleCurrency operator--(int) {
    const IdleCurrency before = *this;
    --*this;
    return before;
  }

  // [SECTION] Comparison: by display forms, so (0.5, 3) == (500, 0). Compare answers as
  // CompareByDisplayForms does; for normalised values it decides from the raw fields.
  static int Compare(const IdleCurrency& left, const IdleCurrency& right) {
    const int quick = QuickCompare(left, right);
    return quick != kUndecided ? quick : CompareByDisplayForms(left, right);
  }
  // The rule: signs, then display exponents, then display mantissas. Out of line, so that
  // Compare's fast path inlines.
  static int CompareByDisplayForms(const IdleCurrency& left, const IdleCurrency& right);
  // `right` holds an IdleCurrency, bool, integer of 8 to 64 bits, char16_t, Decimal, float or
  // double; ArgumentError for any other type or an empty std::any.
  template <typename Object>
  requires std::same_as<Object, std::any>
  static int Compare(const IdleCurrency& left, const Object& right) { return Compare(left, FromObject(right)); }
  int CompareTo(const IdleCurrency& value) const { return Compare(*this, value); }
  template <typename Object>
  requires std::same_as<Object, std::any>
  int CompareTo(const Object& value) const { return Compare(*this, value); }

  friend bool operator==(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) == 0; }
  friend bool operator!=(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) != 0; }
  friend bool operator<(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) < 0; }
  friend bool operator<=(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) <= 0; }
  friend bool operator>(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) > 0; }
  friend bool operator>=(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) >= 0; }

  // Field-wise, unlike ==: (0.5, 3) does not equal (500, 0) here. NaN equals NaN.
  bool Equals(const IdleCurrency& other) const {
    const bool sameValue = m_value == other.m_value || (std::isnan(m_value) && std::isnan(other.m_value));
    return sameValue && m_exp == other.m_exp;
  }
  template <typename Object>
  requires std::same_as<Object, std::any>
  bool Equals(const Object& other) const {
    if (other.type() != typeid(IdleCurrency)) return false;
    return Equals(*std::any_cast<IdleCurrency>(&other));
  }
  // Consistent with Equals (not with ==); see std::equal_to below.
  std::size_t GetHashCode() const {
    const double value = std::isnan(m_value) ? std::numeric_limits<double>::quiet_NaN() : m_value;
    return std::hash<double>{}(value) ^ std::hash<int>{}(m_exp);
  }

  // [SECTION] Conversions out: OverflowError when RealValue is outside the target's range.
  explicit operator bool() const { return m_value != 0; }
  explicit operator std::uint8_t() const { return Truncated<std::uint8_t>(0, 255, true); }
  explicit operator std::uint16_t() const { return Truncated<std::uint16_t>(0, 65535, true); }
  explicit operator char16_t() const { return Truncated<char16_t>(0, 65535, true); }
  explicit operator std::int16_t() const { return Truncated<std::int16_t>(-32768, 32767, true); }
  explicit operator std::int32_t() const { return Truncated<std::int32_t>(-2147483648.0, 2147483647.0, true); }
  explicit operator std::uint32_t() const { return Truncated<std::uint32_t>(0, 4294967295.0, true); }
  // NOTE: 2^63 and 2^64 themselves raise too: truncating them would not fit the target.
  explicit operator std::int64_t() const { return Truncated<std::int64_t>(-0x1p63, std::nextafter(0x1p63, 0.0), true); }
  explicit operator std::uint64_t() const { return Truncated<std::uint64_t>(0, std::nextafter(0x1p64, 0.0), false); }
  explicit operator double() const {
    if (m_value == 0) return 0;
    if (m_exp >= 308) ThrowConversionOverflow("double");
    return RealValue();
  }
  // A RealValue beyond the float range gives float infinity, as narrowing does.
  explicit operator float() const {
    if (m_value == 0) return 0;
    if (m_exp >= 38) ThrowConversionOverflow("float");
    return NarrowedToFloat(RealValue());
  }

  // [SECTION] Display form and text.
  static DisplayForm GetDisplayForm(const IdleCurrency& a) {
    double b = a.m_value;
    std::int64_t e = a.m_exp;
    if (b < 1 && e <= 3) {
      b = detail::PowerOfTen(e) * b;
      e = 0;
    } else {
      while (b < 100 && e >= 4) {
        // Zero and infinity no longer change, so the remaining steps only count e down.
        if (!(b > 0) && (b == 0 || std::isinf(b))) {
          e = 3;
          break;
        }
        b *= 10;
        --e;
      }
      if (e <= 2) {
        b = b * detail::PowerOfTen(e);
        e = 0;
      } else if (const std::int64_t r = e % 3; r != 0) {
        b = b * detail::PowerOfTen(r);
        e -= r;
      }
    }
    if (b >= 1000) {
      b = b / 1000;
      e += 3;
    }
    return DisplayForm{b, e};
  }
  // The display form as a value; OverflowError when its exponent steps past the int range.
  static IdleCurrency Format(const IdleCurrency& a);
  // Replaces this value by its display form.
  void Format() { *this = Format(*this); }

  std::string ToStringInCurrency() const;
  std::string ToShortStringRound() const { return ToStringInCurrency(); }
  std::string ToString() const { return ToStringInCurrency(); }

  // [SECTION] Save form: "<mantissa>-<exponent>", the mantissa with 15 significant digits in
  // culture-independent notation: (0.5, 3) is "0.5-3".
  static std::string GetAsStringToSave(const IdleCurrency& value);
  // The raw value of a save form; `defaultValue` when `data` is empty or has no "-". A "-" at
  // the start of the text, after an 'E' or right after the separator is a sign, so negative
  // and scientific values read back too. FormatError when the text does not parse or the
  // mantissa is not a finite number; text after a further "-" is ignored.
  static IdleCurrency FromString(std::string_view data, const IdleCurrency& defaultValue);

 private:
  // Divide-down rule: divide by 10 until below 1, counting the steps. The loop only runs for
  // numbers at least 1, so fractions, zero and negative numbers keep exponent 0.
  static IdleCurrency DividedDown(double m) {
    int e = 0;
    if (m >= 1) {
      if (std::isinf(m)) ThrowNotFinite();
      do {
        m /= 10;
        ++e;
      } while (m >= 1);
    }
    return IdleCurrency(m, e);
  }
  // Renormalisation: one multiplication or division by 10 per decade moved.
  static IdleCurrency Normalised(double m, std::int64_t e) {
    if (m <= 0) return Zero();
    if (m >= 1) {
      if (std::isinf(m)) ThrowNotFinite();
      do {
        m /= 10;
        ++e;
      } while (m >= 1);
    } else if (m < 0.1) {
      do {
        m *= 10;
        --e;
      } while (m < 0.1);
    }
    if (e > std::numeric_limits<int>::max() || e < std::numeric_limits<int>::min()) {
      ThrowExponentOverflow();
    }
    return IdleCurrency(m, static_cast<int>(e));
  }
  void Negate() { m_value = -m_value; }
  void Simplify() { *this = Normalised(m_value, m_exp); }

  // [SECTION] Fast comparison. For a normalised positive value (mantissa in [0.1, 1), exponent
  // not so low that the display form's power of ten leaves the normal doubles) the display form
  // is the exact amount rounded at most five times (three steps of 10, one power of ten, one
  // division by 1000), with display mantissas in [1, 1000) above exponent 0. Two such values
  // whose amounts differ by more than kQuickMargin keep their order through that rounding, so
  // the raw fields decide; closer values, zero with a raw exponent, negative and unnormalised
  // values go to the rule.
  static constexpr int kUndecided = 2;
  static constexpr int kLowestQuickExp = -300;   // 0.1 * 10^-300 is still a normal double
  static constexpr double kQuickMargin = 1e-12;  // relative; the roundings stay below 1e-15
  static bool IsQuickPositive(const IdleCurrency& a) {
    return a.m_value >= 0.1 && a.m_value < 1 && a.m_exp >= kLowestQuickExp;
  }
  static bool IsPlainZero(const IdleCurrency& a) { return a.m_value == 0 && a.m_exp == 0; }
  static int QuickCompare(const IdleCurrency& l, const IdleCurrency& r) {
    if (IsQuickPositive(l) && IsQuickPositive(r)) {
      const std::int64_t decades = std::int64_t{l.m_exp} - r.m_exp;
      if (decades >= 2) return 1;  // l's amount is at least ten times r's
      if (decades <= -2) return -1;
      if (decades == 0 && l.m_value == r.m_value) return 0;  // the same steps on the same numbers
      const double scaled = decades == 0 ? l.m_value : (decades > 0 ? l.m_value * 10 : l.m_value / 10);
      if (scaled > r.m_value * (1 + kQuickMargin)) return 1;
      if (scaled * (1 + kQuickMargin) < r.m_value) return -1;
      return kUndecided;
    }
    // Zero shows as (0, 0) and every quick positive above it.
    if (IsPlainZero(l)) {
      if (IsPlainZero(r)) return 0;
      if (IsQuickPositive(r)) return -1;
    } else if (IsPlainZero(r) && IsQuickPositive(l)) {
      return 1;
    }
    return kUndecided;
  }

  // Total order on mantissas: NaN below everything and equal to itself.
  static int CompareMantissas(double a, double b) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    return 1;
  }

  template <typename T>
  T Truncated(double lowest, double highest, bool zeroMantissaIsZero) const {
    if (zeroMantissaIsZero && m_value == 0) return T{0};
    const double real = RealValue();
    if (!(real >= lowest && real <= highest)) ThrowConversionOverflow("an integer type");
    return static_cast<T>(real);
  }
  static float NarrowedToFloat(double value);

  static IdleCurrency FromObject(const std::any& object);
  [[noreturn]] static void ThrowDivideByZero();
  [[noreturn]] static void ThrowNotFinite();
  [[noreturn]] static void ThrowExponentOverflow();
  [[noreturn]] static void ThrowConversionOverflow(std::string_view target);

  double m_value = 0;  // mantissa
  int m_exp = 0;       // power of ten
};

}  // namespace nibblewick::MyCurrency

// Hash and equality for unordered containers are field-wise: == compares amounts, under which
// (0.5, 3) and (500, 0) are equal although their fields, and so their hashes, differ.
template <>
struct std::hash<nibblewick::MyCurrency::IdleCurrency> {
  std::size_t operator()(const nibblewick::MyCurrency::IdleCurrency& value) const noexcept {
    return value.GetHashCode();
  }
};

template <>
struct std::equal_to<nibblewick::MyCurrency::IdleCurrency> {
  bool operator()(const nibblewick::MyCurrency::IdleCurrency& a, const nibblewick::MyCurrency::IdleCurrency& b) const {
    return a.Equals(b);
  }
};
