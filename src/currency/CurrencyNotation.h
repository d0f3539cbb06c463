// CurrencyNotation.h: the three ways the game can write an amount (short letters, long names,
// exponent form), by name, and the switch of the shared formatter between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currency/IIdleCurrencyFormatter.h"

namespace nibblewick::MyCurrency {

// The stored numbers of the player's choice; keep them as they are.
enum class CurrencyNotation : std::int32_t {
  Short = 0,     // 1.23K, 4.5aa
  Long = 1,      // 1.23 Thousand
  Exponent = 2,  // 1.23+e3
};
inline constexpr int kCurrencyNotationCount = 3;

std::string_view CurrencyNotationName(CurrencyNotation notation);
// The notation after this one, wrapping to the first.
CurrencyNotation NextCurrencyNotation(CurrencyNotation notation);
std::unique_ptr<IIdleCurrencyFormatter> MakeCurrencyFormatter(CurrencyNotation notation);
// Installs notation's formatter as the one every ToStringInCurrency() uses.
void UseCurrencyNotation(CurrencyNotation notation);

}  // namespace nibblewick::MyCurrency
