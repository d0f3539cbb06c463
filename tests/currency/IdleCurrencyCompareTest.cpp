// Compare's fast path against the display-form rule it must equal, over random raw and
// normalised values: both signs, zero, exponents near the int limits and the low end of the
// fast path, mantissas at and next to the decade edges, and pairs one rounding apart.
#include "currency/IdleCurrency.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::MyCurrency {
namespace {

class ValueSource {
 public:
  explicit ValueSource(std::uint64_t seed) : random_(seed) {}

  IdleCurrency Next() { return Maybe(0.3) ? Normalised(Raw()) : Raw(); }

  // A value close to base: the same or a neighbouring exponent, the mantissa a few roundings off.
  IdleCurrency Near(const IdleCurrency& base) {
    double m = base.Value();
    for (int steps = Pick(4); steps > 0; --steps) m = std::nextafter(m, Maybe(0.5) ? 2.0 : -2.0);
    if (Maybe(0.3)) m = Maybe(0.5) ? m * 10 : m / 10;
    const int exp = base.Exp() +
                    (Maybe(0.5) ? 0 : (Maybe(0.5) ? 1 : -1) * (base.Exp() == INT_MAX || base.Exp() == INT_MIN ? 0 : 1));
    return IdleCurrency(m, exp);
  }

 private:
  IdleCurrency Raw() {
    const double m = Mantissa();
    return IdleCurrency(Maybe(0.2) ? -m : m, Exponent());
  }

  double Mantissa() {
    static constexpr std::array<double, 14> kEdges = {0.1,
                                                      1.0,
                                                      10.0,
                                                      100.0,
                                                      1000.0,
                                                      0.5,
                                                      0.0,
                                                      -0.0,
                                                      1e-310,
                                                      1e300,
                                                      0.99999999999999,
                                                      0.10000000000001,
                                                      999.9999999999,
                                                      9.999999999999};
    switch (Pick(5)) {
      case 0: return std::uniform_real_distribution<double>(0.1, 1.0)(random_);
      case 1: return std::uniform_real_distribution<double>(0.0, 2000.0)(random_);
      case 2: {
        const double edge = kEdges[static_cast<std::size_t>(Pick(static_cast<int>(kEdges.size())))];
        return Maybe(0.5) ? edge : std::nextafter(edge, Maybe(0.5) ? 1e9 : -1e9);
      }
      case 3: return Maybe(0.5) ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
      default: return std::uniform_real_distribution<double>(0.1, 1.0)(random_);
    }
  }

  int Exponent() {
    switch (Pick(5)) {
      case 0: return Pick(21) - 10;
      case 1: return INT_MAX - Pick(8);
      case 2: return INT_MIN + Pick(8);
      case 3: return -303 + Pick(7);  // both sides of the fast path's lowest exponent
      default: return Pick(9);
    }
  }

  // The arithmetic's form: mantissa in [0.1, 1), zero and below as (0, 0).
  static IdleCurrency Normalised(const IdleCurrency& raw) {
    try {
      return raw * IdleCurrency(1.0, 0);
    } catch (const engine::Error&) {  // the exponent left the int range, or not finite
      return raw;
    }
  }

  bool Maybe(double p) { return std::bernoulli_distribution(p)(random_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937_64 random_;
};

TEST(IdleCurrencyComparison, TheFastPathAnswersAsTheDisplayFormRule) {
  ValueSource source(20261223);
  for (int i = 0; i < 200000; ++i) {
    const IdleCurrency a = source.Next();
    const IdleCurrency b = i % 2 == 0 ? source.Next() : source.Near(a);
    ASSERT_EQ(IdleCurrency::Compare(a, b), IdleCurrency::CompareByDisplayForms(a, b))
        << "(" << a.Value() << ", " << a.Exp() << ") vs (" << b.Value() << ", " << b.Exp() << ")";
  }
}

// Hand-picked pairs where a shortcut on the raw fields could go wrong.
TEST(IdleCurrencyComparison, EdgePairsAnswerAsTheRule) {
  const double belowOne = std::nextafter(1.0, 0.0);
  const IdleCurrency pairs[][2] = {
      {{0.1, 4}, {belowOne, 3}},  // one decade apart, amounts a rounding apart
      {{0.1, 7}, {belowOne, 6}},  // the same across a display group edge
      {{0.5, 3}, {0.5, 3}},
      {{0, 0}, {0, 5}},  // zero with a raw exponent shows as (0, 3)
      {{0.5, -300}, {0.5, -301}},
      {{0.5, INT_MAX}, {0.5, INT_MAX - 1}},
      {{0.5, INT_MIN}, {0.5, INT_MIN + 1}},
      {{-0.5, 9}, {-0.5, 3}},
      {{0.1, 0}, {std::nextafter(0.1, 0.0), 0}},
  };
  for (const auto& [a, b] : pairs) {
    EXPECT_EQ(IdleCurrency::Compare(a, b), IdleCurrency::CompareByDisplayForms(a, b)) << a.Value() << " " << a.Exp();
    EXPECT_EQ(IdleCurrency::Compare(b, a), IdleCurrency::CompareByDisplayForms(b, a)) << b.Value() << " " << b.Exp();
  }
}

}  // namespace
}  // namespace nibblewick::MyCurrency
