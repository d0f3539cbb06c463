// IdleCurrencyToExponentForm.h: amounts as number and power of ten: "1.23+e3", "500".
#pragma once

#include <array>
#include <string>

#include "currency/IIdleCurrencyFormatter.h"
#include "engine/numbers/NumberPattern.h"

namespace nibblewick::MyCurrency {

class IdleCurrencyToExponentForm : public IIdleCurrencyFormatter {
 public:
  std::string ToReadbleString(const IdleCurrency& idleCurrency) const override { return Formater(idleCurrency); }

  // Kept with the other formatters' names; this form does not use it.
  std::array<std::string, 4> PremitiveSuffixes{"Thousand", "Million", "Billion", "Trillion"};

 private:
  std::string Formater(const IdleCurrency& idleCurrency) const;

  engine::NumberPattern twoDecimals_{"#.##"};
};

}  // namespace nibblewick::MyCurrency
