// IdleCurrencyToShortString.cpp: the short letter suffixes.
#include "currency/IdleCurrencyToShortString.h"

#include <fmt/format.h>

namespace nibblewick::MyCurrency {

// Writes amounts with short suffixes: the exponent picks one of four fixed letters or a pair from
// the alphabet filled in here, and larger exponents are written out.
IdleCurrencyToShortString::IdleCurrencyToShortString() : PremitiveAlphapets{"K", "M", "B", "T"} {
  for (std::size_t i = 0; i < FutureAlphapets.size(); ++i) {
    FutureAlphapets[i] = std::string(1, static_cast<char>('a' + i));
  }
}

std::string IdleCurrencyToShortString::ToReadbleString(const IdleCurrency& idleCurrency) const {
  return Formater(idleCurrency, twoDecimals_);
}

std::string IdleCurrencyToShortString::Formater(const IdleCurrency& idleCurrency,
                                                const engine::NumberPattern& format) const {
  const IdleCurrency::DisplayForm shown = IdleCurrency::GetDisplayForm(idleCurrency);
  if (IsShownAsZero(shown)) return "0";
  const std::int64_t e = shown.exp;
  // Below a thousand the caller's format is ignored in favour of the whole-number pattern.
  if (e < 3) return wholeNumber_.Format(shown.value);
  if (e < 15) return format.Format(shown.value) + PremitiveAlphapets[static_cast<std::size_t>(e / 3 - 1)];
  if (e <= 482) {
    // Counts powers of 1000 from 10^15, read as two base-26 digits: exponent 93 gives 26, hence
    // "ba"; 482 gives 155, hence "fz".
    const auto n = static_cast<std::size_t>((e - 15) / 3);
    return format.Format(shown.value) + FutureAlphapets[n / 26] + FutureAlphapets[n % 26];
  }
  return fmt::format("{}+e{}", format.Format(shown.value), e);
}

}  // namespace nibblewick::MyCurrency
