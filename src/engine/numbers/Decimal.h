// Decimal.h: a 128-bit decimal floating-point value (sign, 96-bit coefficient, scale 0..28).
// Arithmetic is exact whenever the result fits; a result with too many digits is rounded half to
// even, and a result beyond 2^96 - 1 in magnitude raises engine::OverflowError.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace nibblewick::engine {

// Value = (-1)^negative × coefficient / 10^scale. A plain value: copy freely. The scale is kept
// (1.50 and 1.5 are equal but print differently), zero is never negative.
class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;

  // Exact for every integer type up to 64 bits.
  template <std::integral T>
  requires(!std::same_as<T, bool>) constexpr Decimal(
      T value) noexcept {  // NOLINT(google-explicit-constructor): like an integer
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if constexpr (std::is_signed_v<T>) {
      if (value < 0) {
        negative_ = true;
        magnitude = 0 - magnitude;
      }
    }
    lo_ = static_cast<std::uint32_t>(magnitude);
    mid_ = static_cast<std::uint32_t>(magnitude >> 32);
  }

  // The float rounded to 7 significant digits. Raises OverflowError when it is not finite or
  // beyond the decimal range.
  static Decimal FromFloat(float value);
  // The double rounded to 15 significant digits. Raises OverflowError as FromFloat does.
  static Decimal FromDouble(double value);
  // 10^exponent for -28 <= exponent <= 28 (negative exponents give 0.00..01); ArgumentError
  // otherwise.
  static Decimal PowerOfTen(int exponent);

  bool IsNegative() const { return negative_; }
  bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
  int Scale() const { return scale_; }

  // The nearest double.
  double ToDouble() const;
  // Culture-independent text with every digit of the scale: "-12.50", "0.001", "7".
  std::string ToInvariantString() const;
  // Equal values (also 1.5 and 1.50) give equal hashes.
  std::size_t GetHashCode() const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator-(Decimal a) {
    if (!a.IsZero()) a.negative_ = !a.negative_;
    return a;
  }

  // -1, 0 or 1 by value.
  static int Compare(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

 private:
  friend class DecimalBuilder;

  std::uint32_t lo_ = 0;   // coefficient bits 0..31
  std::uint32_t mid_ = 0;  // coefficient bits 32..63
  std::uint32_t hi_ = 0;   // coefficient bits 64..95
  std::int32_t scale_ = 0;
  bool negative_ = false;
};

}  // namespace nibblewick::engine

template <>
struct std::hash<nibblewick::engine::Decimal> {
  std::size_t operator()(const nibblewick::engine::Decimal& value) const noexcept { return value.GetHashCode(); }
};
