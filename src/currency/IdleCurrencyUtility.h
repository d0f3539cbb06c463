// IdleCurrencyUtility.h: reads amount texts such as "1.5k" or "3MILLION" into an IdleCurrency.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "currency/CurrencyDigits.h"
#include "currency/IdleCurrency.h"

namespace nibblewick::MyCurrency {

// Static parser over its own word table (built at first use). Main thread only.
class IdleCurrencyUtility {
 public:
  // Word to magnitude: "k", "K", "thousand", "THOUSAND" and so on up to SEXTILLION.
  static const std::unordered_map<std::string, CurrencyDigits>& mapping();
  // Replaces the table by a freshly built one.
  static void UpdateMapping();
  // ONE for empty input; the table's entry otherwise. Logs and raises engine::KeyNotFoundError
  // for a word that is no key.
  static CurrencyDigits GetEnumFromString(std::string_view input);
  // The number times its magnitude word; raises as GetEnumFromString does.
  static IdleCurrency GetParseValue(std::string_view input);
  // `value` times the magnitude. DUODECILLION and above have no single-precision multiplier
  // and raise engine::OverflowError.
  static IdleCurrency CurrencyFrom(CurrencyDigits currancyDigits, float value);
};

}  // namespace nibblewick::MyCurrency
