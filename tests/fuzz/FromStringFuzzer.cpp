// FromStringFuzzer.cpp: IdleCurrency::FromString on arbitrary text. A value that reads must
// survive arithmetic, comparison and formatting, and its save form must read back to a value
// whose save form is the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "currency/IdleCurrency.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberLocale.h"

using nibblewick::MyCurrency::IdleCurrency;

namespace {

// Operations that may raise on absurd raw values (exponents at the int limits, huge raw
// mantissas); raising is fine, anything else must not happen.
void Exercise(const IdleCurrency& value) {
  try {
    const IdleCurrency sum = value + IdleCurrency(0.5, 3);
    const IdleCurrency product = value * 1.5F;
    (void)(sum > product);
    (void)(value / IdleCurrency(0.3, 2));
    (void)IdleCurrency::Format(value);
    (void)static_cast<std::int64_t>(value);
  } catch (const nibblewick::engine::Error&) {
  }
  (void)value.ToStringInCurrency();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool pinned = (nibblewick::engine::NumberLocale::Set("en_US"), true);
  (void)pinned;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  IdleCurrency value;
  try {
    value = IdleCurrency::FromString(text, IdleCurrency::Zero());
  } catch (const nibblewick::engine::FormatError&) {
    return 0;
  }
  Exercise(value);
  const std::string saved = IdleCurrency::GetAsStringToSave(value);
  const std::string again = IdleCurrency::GetAsStringToSave(IdleCurrency::FromString(saved, {}));
  if (saved != again) __builtin_trap();
  return 0;
}
