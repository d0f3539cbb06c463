// IcuLocaleSymbols.cpp: the number backend's locale symbols from ICU's locale data.
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "engine/numbers/NumberBackend.h"

namespace nibblewick::engine::numbers {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  // toUTF8String appends to its argument, so out has to start empty.
  text.toUTF8String(out);
  return out;
}

}  // namespace

LocaleSymbols LoadLocaleSymbols(const std::string& locale) {
  // ICU calls do nothing when handed a status that already holds an error, so it must start as
  // success.
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale(locale.c_str()), status);
  // U_FAILURE ignores ICU's warnings, such as a fall back to default locale data; only an error
  // gives these fixed symbols.
  if (U_FAILURE(status)) return LocaleSymbols{".", ",", "-", "+"};
  using S = icu::DecimalFormatSymbols;
  // Same order as the fallback above: decimal, grouping, minus, plus.
  return LocaleSymbols{ToUtf8(symbols.getSymbol(S::kDecimalSeparatorSymbol)),
                       ToUtf8(symbols.getSymbol(S::kGroupingSeparatorSymbol)),
                       ToUtf8(symbols.getSymbol(S::kMinusSignSymbol)), ToUtf8(symbols.getSymbol(S::kPlusSignSymbol))};
}

}  // namespace nibblewick::engine::numbers
