// CurrencyConverter.h: texts of decimal coin amounts: parsing "2.5k" into a Coin, the short
// text with magnitude suffixes ("12.35k", "1.5SP") and percentages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "currency/Coin.h"
#include "currency/CurrencyDigits.h"
#include "engine/numbers/Decimal.h"

namespace nibblewick::MyCurrency {

// Static, over its own word table (the same rows as IdleCurrencyUtility's). Main thread only.
class CurrencyConverter {
 public:
  static const std::unordered_map<std::string, CurrencyDigits>& mapping();
  static void UpdateMapping();
  // As IdleCurrencyUtility::GetEnumFromString, on this class's table.
  static CurrencyDigits GetEnumFromString(std::string_view input);
  // As IdleCurrencyUtility::GetParseValue, giving a Coin.
  static Coin GetParseValue(std::string_view input);
  // `value` times the magnitude; MAX_LIMIT from NONILLION on, where the power of ten leaves the
  // decimal range.
  static Coin CurrencyFrom(CurrencyDigits currancyDigits, float value);

  static std::string ToCurrencyFormat(std::int64_t num) { return FormatNumberCurrency(num); }
  static std::string ToCurrencyFormat(int num) { return FormatNumberCurrency(num); }
  static std::string ToCurrencyFormat(const engine::Decimal& num) { return FormatNumberCurrency(num); }
  // "0.##k" from 10^4, "0.#k" from 10^5, ... "0.##OT" from 10^27; below 10^4 (and every
  // negative amount) the whole number with the locale's group separators. Halves round away
  // from zero on the exact decimal.
  static std::string FormatNumberCurrency(const engine::Decimal& num);

  // At most two decimals and a literal percent sign; the number is not scaled.
  static std::string ToPercentage(int number) { return ToPercentage(engine::Decimal(number)); }
  static std::string ToPercentage(float number);
  static std::string ToPercentage(std::int64_t number) { return ToPercentage(engine::Decimal(number)); }
  static std::string ToPercentage(const engine::Decimal& number);
};

}  // namespace nibblewick::MyCurrency
