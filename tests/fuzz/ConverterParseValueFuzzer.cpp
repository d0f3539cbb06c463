// ConverterParseValueFuzzer.cpp: CurrencyConverter::GetParseValue on arbitrary text, and the
// texts of the coin it yields.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "currency/CurrencyConverter.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberLocale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Empty input has no byte to choose the locale, and size - 1 below would wrap around.
  if (size == 0) return 0;
  // Set on each run, so that a result does not depend on the locale of the run before.
  nibblewick::engine::NumberLocale::Set((data[0] & 1) != 0 ? "de_DE" : "en_US");
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  using nibblewick::MyCurrency::Coin;
  // Only KeyNotFoundError is an accepted outcome; another exception escapes and stops the fuzzer.
  try {
    const Coin coin = nibblewick::MyCurrency::CurrencyConverter::GetParseValue(text);
    (void)coin.ToStringInCurrency();
    (void)coin.ToString();
    (void)coin.ToPercentage();
  } catch (const nibblewick::engine::KeyNotFoundError&) {
  }
  return 0;
}
