// Decimal.cpp: decimal arithmetic on a 256-bit scratch integer, so every intermediate result is
// exact and rounding happens once, when the result is fitted back into 96 bits and scale 28.
#include "engine/numbers/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/FloatText.h"

namespace nibblewick::engine {
namespace {

// Unsigned 256-bit integer in little-endian 32-bit limbs; wide enough for a 96-bit coefficient
// scaled by 10^56 or for the product of two coefficients.
struct Wide {
  std::array<std::uint32_t, 8> limb{};

  bool IsZero() const {
    return std::all_of(limb.begin(), limb.end(), [](std::uint32_t l) { return l == 0; });
  }
  // Three limbs of 32 bits make the 96, so each limb from index 3 up must be zero.
  bool FitsIn96Bits() const {
    return std::all_of(limb.begin() + 3, limb.end(), [](std::uint32_t l) { return l == 0; });
  }
  bool IsOdd() const { return (limb[0] & 1U) != 0; }

  // The largest product plus carry stays below 2^64, so no step overflows. A carry out of the top
  // limb is dropped, so callers must keep the result below 2^256.
  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& l : limb) {
      const std::uint64_t product = std::uint64_t{l} * factor + carry;
      l = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
  }
  void MultiplyByPowerOfTen(int exponent) {
    // 10^9 is the largest power of ten that fits in 32 bits, so 10^28 takes three of these steps
    // and one by 10. An exponent of zero or less changes nothing.
    for (; exponent >= 9; exponent -= 9) MultiplyBy(1'000'000'000U);
    for (; exponent > 0; --exponent) MultiplyBy(10U);
  }
  // Divides in place and returns the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    // Long division from the top limb down. The remainder stays below the divisor, so each partial
    // quotient fits in one limb.
    std::uint64_t remainder = 0;
    for (auto it = limb.rbegin(); it != limb.rend(); ++it) {
      const std::uint64_t part = (remainder << 32) | *it;
      *it = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
  }
  void Add(std::uint32_t value) {
    std::uint64_t carry = value;
    for (auto& l : limb) {
      if (carry == 0) return;
      const std::uint64_t s = std::uint64_t{l} + carry;
      l = static_cast<std::uint32_t>(s);
      carry = s >> 32;
    }
  }

  friend Wide operator+(const Wide& a, const Wide& b) {
    Wide sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.limb.size(); ++i) {
      const std::uint64_t s = std::uint64_t{a.limb[i]} + b.limb[i] + carry;
      sum.limb[i] = static_cast<std::uint32_t>(s);
      carry = s >> 32;
    }
    return sum;
  }
  // Requires a >= b.
  friend Wide operator-(const Wide& a, const Wide& b) {
    Wide difference;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.limb.size(); ++i) {
      // A negative limb borrows 2^32 from the next: for limbs {0, 1} minus {1, 0} the low limb
      // becomes 4294967295 and the high one 1 - 0 - 1 = 0.
      std::int64_t d = std::int64_t{a.limb[i]} - b.limb[i] - borrow;
      borrow = d < 0 ? 1 : 0;
      if (d < 0) d += std::int64_t{1} << 32;
      difference.limb[i] = static_cast<std::uint32_t>(d);
    }
    return difference;
  }
  // Both operands must fit in 128 bits.
  friend Wide operator*(const Wide& a, const Wide& b) {
    Wide product;
    // Only the four low limbs of each operand are read, hence the 128-bit limit.
    for (std::size_t i = 0; i < 4; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < 4; ++j) {
        // At its largest this sum is exactly 2^64 - 1, so it cannot overflow.
        const std::uint64_t p = std::uint64_t{a.limb[i]} * b.limb[j] + product.limb[i + j] + carry;
        product.limb[i + j] = static_cast<std::uint32_t>(p);
        carry = p >> 32;
      }
      // Earlier rows reach only limb i + 3, so this limb is still zero and can be assigned instead
      // of added to.
      product.limb[i + 4] = static_cast<std::uint32_t>(carry);
    }
    return product;
  }
  friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
    // The highest limb that differs decides the order, so the walk goes from the top down.
    for (std::size_t i = a.limb.size(); i-- > 0;) {
      if (a.limb[i] != b.limb[i]) return a.limb[i] <=> b.limb[i];
    }
    return std::strong_ordering::equal;
  }
};

}  // namespace

// Moves values between Decimal's fields and the scratch integer.
class DecimalBuilder {
 public:
  static Wide Coefficient(const Decimal& d) {
    Wide w;
    w.limb[0] = d.lo_;
    w.limb[1] = d.mid_;
    w.limb[2] = d.hi_;
    return w;
  }

  // The coefficient at a larger scale; exact because Wide holds 10^28 × (2^96 - 1).
  static Wide CoefficientAtScale(const Decimal& d, int scale) {
    // scale must not be below d's own, since a negative exponent would leave the coefficient
    // unchanged. 1.5 is 15 at scale 1 and becomes 1500 at scale 3.
    Wide w = Coefficient(d);
    w.MultiplyByPowerOfTen(scale - d.scale_);
    return w;
  }

  // Fits an exact value back into 96 bits and scale 28 by dropping digits, rounding half to
  // even once; OverflowError when even scale 0 cannot hold it.
  static Decimal Fit(bool negative, Wide coefficient, int scale) {
    // A second pass is needed when rounding up carries the coefficient to 2^96, which takes 97
    // bits: one more digit is then dropped if the scale allows it.
    while (true) {
      // -1 means that no digit was dropped, so nothing is rounded. droppedNonZero remembers
      // whether a digit below the last dropped one was non-zero, which tells an exact half from
      // more than a half.
      int lastDropped = -1;
      bool droppedNonZero = false;
      while (scale > Decimal::kMaxScale || (!coefficient.FitsIn96Bits() && scale > 0)) {
        // Runs before the division, while lastDropped still holds the previous digit. Dropping two
        // digits of 1250 leaves 12, an exact half beside an even digit; 1251 gives 13 because of
        // the 1, and 1350 gives 14 because 13 is odd.
        if (lastDropped > 0) droppedNonZero = true;
        lastDropped = static_cast<int>(coefficient.DivideBy(10));
        --scale;
      }
      if (lastDropped > 5 || (lastDropped == 5 && (droppedNonZero || coefficient.IsOdd()))) {
        coefficient.Add(1);
      }
      if (coefficient.FitsIn96Bits()) return Make(negative, coefficient, scale);
      if (scale == 0) throw OverflowError("Decimal: value was either too large or too small");
    }
  }

  // Takes the low three limbs as they are, so the coefficient must already fit in 96 bits and the
  // scale lie in 0..28. The sign is set last because IsZero reads the limbs.
  static Decimal Make(bool negative, const Wide& coefficient, int scale) {
    Decimal d;
    d.lo_ = coefficient.limb[0];
    d.mid_ = coefficient.limb[1];
    d.hi_ = coefficient.limb[2];
    d.scale_ = scale;
    d.negative_ = negative && !d.IsZero();
    return d;
  }

  // Subtraction is addition with b's sign flipped. Equal signs add the magnitudes; otherwise the
  // smaller is taken from the larger, as Wide's minus requires, and the larger one's sign wins.
  // 1.5 - 2.25 becomes 150 and 225 at scale 2, so 75 with b's flipped sign: -0.75.
  static Decimal Add(const Decimal& a, const Decimal& b, bool negateB) {
    const int scale = std::max(a.scale_, b.scale_);
    const Wide x = CoefficientAtScale(a, scale);
    const Wide y = CoefficientAtScale(b, scale);
    const bool bNegative = b.negative_ != negateB;
    if (a.negative_ == bNegative) return Fit(a.negative_, x + y, scale);
    if (x >= y) return Fit(a.negative_, x - y, scale);
    return Fit(bNegative, y - x, scale);
  }

  static Decimal Multiply(const Decimal& a, const Decimal& b) {
    // The scales add up, to 56 at most, and Fit brings them back to 28. 1.50 × 0.2 is 300 at scale
    // 3, so it prints as 0.300.
    return Fit(a.negative_ != b.negative_, Coefficient(a) * Coefficient(b), a.scale_ + b.scale_);
  }

  static int Compare(const Decimal& a, const Decimal& b) {
    const int signA = a.IsZero() ? 0 : (a.negative_ ? -1 : 1);
    const int signB = b.IsZero() ? 0 : (b.negative_ ? -1 : 1);
    if (signA != signB) return signA < signB ? -1 : 1;
    const int scale = std::max(a.scale_, b.scale_);
    const Wide x = CoefficientAtScale(a, scale);
    const Wide y = CoefficientAtScale(b, scale);
    const int magnitude = x < y ? -1 : (y < x ? 1 : 0);
    // Between two negative values the larger magnitude is the smaller value, so the result is
    // turned round.
    return signA < 0 ? -magnitude : magnitude;
  }

  // The binary value rounded to `digits` significant decimal digits, trailing zeros dropped.
  static Decimal FromBinary(double value, int digits) {
    if (!std::isfinite(value)) throw OverflowError("Decimal: value is not a finite number");
    if (value == 0) return Decimal{};
    // "d.ddde±x": the correctly rounded significant digits and their decimal exponent.
    const std::string text = FloatText::Scientific(std::fabs(value), digits - 1);
    const std::size_t e = text.find('e');
    Wide coefficient;
    for (std::size_t i = 0; i < e; ++i) {
      if (text[i] == '.') continue;
      coefficient.MultiplyBy(10);
      coefficient.Add(static_cast<std::uint32_t>(text[i] - '0'));
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // The digits were read as one integer, which is 10^(digits - 1) times the mantissa. For 0.1 at
    // 7 digits the text is 1.000000e-01, so the coefficient is 1000000 and shift is -7; dropping
    // six zeros leaves 1 and -1, which is 0.1.
    int shift = exponent - (digits - 1);
    while (shift < 0 && !coefficient.IsZero() && TrailingDigit(coefficient) == 0) {
      coefficient.DivideBy(10);
      ++shift;
    }
    // 29 digits is the most a 96-bit coefficient holds; beyond that the value cannot fit.
    if (shift > 0 && digits + shift > 29) throw OverflowError("Decimal: value is too large");
    // A 29-digit value such as 9e28 passes the check above yet exceeds 2^96 - 1; Fit raises the
    // error for it.
    if (shift > 0) coefficient.MultiplyByPowerOfTen(shift);
    const Decimal fitted = Fit(value < 0, coefficient, shift < 0 ? -shift : 0);
    return fitted.IsZero() ? Decimal{} : fitted;  // too small for scale 28: plain zero
  }

  // Takes a copy, so the caller's value is not divided.
  static std::uint32_t TrailingDigit(Wide w) { return w.DivideBy(10); }

  static std::string Digits(const Decimal& d) {
    Wide w = Coefficient(d);
    std::string digits;
    do {
      digits.push_back(static_cast<char>('0' + w.DivideBy(10)));
    } while (!w.IsZero());
    // The digits are still in reverse, so these zeros end up in front and leave one digit before
    // the point: 5 at scale 3 becomes 0005, printed as 0.005.
    if (digits.size() <= static_cast<std::size_t>(d.scale_)) digits.resize(static_cast<std::size_t>(d.scale_) + 1, '0');
    std::reverse(digits.begin(), digits.end());
    return digits;
  }

  static std::size_t Hash(const Decimal& d) {
    Wide w = Coefficient(d);
    int scale = d.scale_;
    // Trailing zeros are stripped so that equal values hash alike: 1.50 goes from 150 at scale 2
    // to 15 at scale 1, the same as 1.5. Zero gets scale 0 whatever scale it had.
    while (scale > 0 && !w.IsZero() && TrailingDigit(w) == 0) {
      w.DivideBy(10);
      --scale;
    }
    if (w.IsZero()) scale = 0;
    // The sign's mixing constant is cut to the width of size_t on 32-bit targets (the browser).
    constexpr auto kSignMix = static_cast<std::size_t>(0x9e3779b97f4a7c15ULL);
    std::size_t h = std::hash<int>{}(scale) ^ (d.negative_ ? kSignMix : 0);
    for (std::size_t i = 0; i < 3; ++i) h = h * 1'000'003U ^ std::hash<std::uint32_t>{}(w.limb[i]);
    return h;
  }
};

Decimal Decimal::FromFloat(float value) { return DecimalBuilder::FromBinary(static_cast<double>(value), 7); }

Decimal Decimal::FromDouble(double value) { return DecimalBuilder::FromBinary(value, 15); }

Decimal Decimal::PowerOfTen(int exponent) {
  if (exponent < -kMaxScale || exponent > kMaxScale) {
    throw ArgumentError(fmt::format("Decimal: 10^{} is outside the decimal range", exponent));
  }
  Wide w;
  w.limb[0] = 1;
  if (exponent > 0) w.MultiplyByPowerOfTen(exponent);
  // 10^28 is below 2^96, so Make is enough and nothing is rounded. A negative exponent keeps the
  // coefficient 1 and goes into the scale: -3 gives 0.001.
  return DecimalBuilder::Make(false, w, exponent < 0 ? -exponent : 0);
}

double Decimal::ToDouble() const {
  // Going through the exact text rounds only once, in the parser; converting the coefficient and
  // dividing by a power of ten could round at each step.
  const std::string text = ToInvariantString();
  double value = 0;
  FloatText::Parse(text.data(), text.data() + text.size(), value);
  return value;
}

std::string Decimal::ToInvariantString() const {
  std::string digits = DecimalBuilder::Digits(*this);
  // Digits returns at least scale_ + 1 characters, so the position is at least 1 and a digit
  // stands before the point.
  if (scale_ > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
  if (negative_) digits.insert(digits.begin(), '-');
  return digits;
}

std::size_t Decimal::GetHashCode() const { return DecimalBuilder::Hash(*this); }

Decimal operator+(const Decimal& a, const Decimal& b) { return DecimalBuilder::Add(a, b, false); }

Decimal operator-(const Decimal& a, const Decimal& b) { return DecimalBuilder::Add(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) { return DecimalBuilder::Multiply(a, b); }

int Decimal::Compare(const Decimal& a, const Decimal& b) { return DecimalBuilder::Compare(a, b); }

}  // namespace nibblewick::engine
