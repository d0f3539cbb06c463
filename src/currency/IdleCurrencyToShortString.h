// IdleCurrencyToShortString.h: the game's formatter: "1.23K", "1.5M", "2.5ab", "1+e483".
#pragma once

#include <array>
#include <string>

#include "currency/IIdleCurrencyFormatter.h"
#include "engine/numbers/NumberPattern.h"

namespace nibblewick::MyCurrency {

// Letters after the number: K, M, B, T up to 10^12, then two lower-case letters "aa" (10^15) to
// "fz" (10^480), beyond that "+e" and the exponent. Created once, as the shared formatter.
class IdleCurrencyToShortString : public IIdleCurrencyFormatter {
 public:
  IdleCurrencyToShortString();
  std::string ToReadbleString(const IdleCurrency& idleCurrency) const override;

  std::array<std::string, 4> PremitiveAlphapets;  // 10^3, 10^6, 10^9, 10^12
  std::array<std::string, 26> FutureAlphapets;    // "a" to "z"

 private:
  std::string Formater(const IdleCurrency& idleCurrency, const engine::NumberPattern& format) const;

  engine::NumberPattern twoDecimals_{"#.##"};
  engine::NumberPattern wholeNumber_{"#"};
};

}  // namespace nibblewick::MyCurrency
