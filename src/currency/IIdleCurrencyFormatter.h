// IIdleCurrencyFormatter.h: the interface behind IdleCurrency::ToStringInCurrency, and the
// steps every formatter shares (display form, the "0" for amounts that show as nothing).
#pragma once

#include <string>

#include "currency/IdleCurrency.h"

namespace nibblewick::MyCurrency {

// Turns an amount into the text the player sees. Called on the main thread; implementations
// hold only constant tables and their number patterns, built at construction.
class IIdleCurrencyFormatter {
 public:
  virtual ~IIdleCurrencyFormatter() = default;
  virtual std::string ToReadbleString(const IdleCurrency& idleCurrency) const = 0;

 protected:
  // Zero, and every negative amount below one thousand in magnitude, is written "0".
  static bool IsShownAsZero(const IdleCurrency::DisplayForm& shown) { return shown.exp == 0 && shown.value < 0.001; }
};

}  // namespace nibblewick::MyCurrency
