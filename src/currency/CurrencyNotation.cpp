// CurrencyNotation.cpp
#include "currency/CurrencyNotation.h"

#include "currency/IdleCurrencyToExponentForm.h"
#include "currency/IdleCurrencyToLongString.h"
#include "currency/IdleCurrencyToShortString.h"

namespace nibblewick::MyCurrency {

std::string_view CurrencyNotationName(CurrencyNotation notation) {
  switch (notation) {
    case CurrencyNotation::Short: return "short";
    case CurrencyNotation::Long: return "long";
    case CurrencyNotation::Exponent: return "exponent";
  }
  // Reached only by a number outside the enum, such as a stored 7 cast to it;
  // MakeCurrencyFormatter falls back to short too.
  return "short";
}

CurrencyNotation NextCurrencyNotation(CurrencyNotation notation) {
  // Needs the members to run from 0 without gaps: Exponent gives (2 + 1) % 3 = 0, Short.
  return static_cast<CurrencyNotation>((static_cast<int>(notation) + 1) % kCurrencyNotationCount);
}

std::unique_ptr<IIdleCurrencyFormatter> MakeCurrencyFormatter(CurrencyNotation notation) {
  switch (notation) {
    case CurrencyNotation::Long: return std::make_unique<IdleCurrencyToLongString>();
    case CurrencyNotation::Exponent: return std::make_unique<IdleCurrencyToExponentForm>();
    // Leaves the switch to share the return below with unknown values.
    case CurrencyNotation::Short: break;
  }
  return std::make_unique<IdleCurrencyToShortString>();
}

void UseCurrencyNotation(CurrencyNotation notation) {
  // Destroys the previous formatter, so a reference kept from currencyFormatter() dangles after
  // this.
  IdleCurrency::SetcurrencyFormatter(MakeCurrencyFormatter(notation));
}

}  // namespace nibblewick::MyCurrency
