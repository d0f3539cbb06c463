// IdleCurrencyToExponentForm.cpp: the exponent form.
#include "currency/IdleCurrencyToExponentForm.h"

#include <fmt/format.h>

namespace nibblewick::MyCurrency {

// Writes the display mantissa and, from display exponent 3 up, appends the power of ten: raw (0.5,
// 4) becomes 5 with +e3, raw (0.5, 3) plain 500.
std::string IdleCurrencyToExponentForm::Formater(const IdleCurrency& idleCurrency) const {
  const IdleCurrency::DisplayForm shown = IdleCurrency::GetDisplayForm(idleCurrency);
  if (IsShownAsZero(shown)) return "0";
  std::string text = twoDecimals_.Format(shown.value);
  if (shown.exp <= 2) return text;
  return fmt::format("{}+e{}", text, shown.exp);
}

}  // namespace nibblewick::MyCurrency
