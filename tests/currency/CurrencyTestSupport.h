// CurrencyTestSupport.h: readable failure output and a field-wise check for IdleCurrency.
#pragma once

#include <iomanip>
#include <ostream>

#include <gtest/gtest.h>

#include "currency/IdleCurrency.h"

namespace nibblewick::MyCurrency {

inline void PrintTo(const IdleCurrency& value, std::ostream* os) {
  *os << std::setprecision(17) << "(" << value.Value() << ", " << value.Exp() << ")";
}

// Both fields exactly, not the amount: the rules fix every bit of the mantissa.
inline ::testing::AssertionResult HasFields(const IdleCurrency& value, double mantissa, int exp) {
  if (value.Value() == mantissa && value.Exp() == exp) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(value) << " is not (" << mantissa << ", " << exp
                                       << ")";
}

}  // namespace nibblewick::MyCurrency
