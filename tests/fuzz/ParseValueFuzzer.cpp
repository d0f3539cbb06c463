// ParseValueFuzzer.cpp: IdleCurrencyUtility::GetParseValue on arbitrary text, alternating
// between a decimal-point and a decimal-comma locale by the first byte.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "currency/IdleCurrencyUtility.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberLocale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  nibblewick::engine::NumberLocale::Set((data[0] & 1) != 0 ? "de_DE" : "en_US");
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    const auto value = nibblewick::MyCurrency::IdleCurrencyUtility::GetParseValue(text);
    (void)value.ToStringInCurrency();
    if (value.Value() < 0) __builtin_trap();  // the parser reads no sign
  } catch (const nibblewick::engine::KeyNotFoundError&) {
  } catch (const nibblewick::engine::OverflowError&) {
  }
  return 0;
}
