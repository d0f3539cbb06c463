// IdleCurrencyToLongString.h: amounts with English magnitude names: "1.23 Thousand",
// "1 Quadrillion", up to "Novemseptuagintillion" (10^240), beyond that "+e" and the exponent.
#pragma once

#include <array>
#include <string>

#include "currency/IIdleCurrencyFormatter.h"
#include "engine/numbers/NumberPattern.h"

namespace nibblewick::MyCurrency {

class IdleCurrencyToLongString : public IIdleCurrencyFormatter {
 public:
  IdleCurrencyToLongString();
  std::string ToReadbleString(const IdleCurrency& idleCurrency) const override { return Formater(idleCurrency); }
  std::string Formater(const IdleCurrency& idleCurrency) const;

  std::array<std::string, 4> PremitiveSuffixes;  // 10^3 to 10^12
  std::array<std::string, 76> FutureSuffixes;    // 10^15 to 10^240, a power of 1000 apart

 private:
  engine::NumberPattern twoDecimals_{"#.##"};
};

}  // namespace nibblewick::MyCurrency
