// CurrencyDigits.h: the magnitude words an amount text may end in. From THOUSAND on, member k
// stands for 10^(3(k - 3)); there is no member 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace nibblewick::MyCurrency {

enum class CurrencyDigits : std::int32_t {
  ONE = 1,
  TEN = 2,
  HUNDRED = 3,
  THOUSAND = 4,
  MILLION = 5,
  BILLION = 6,
  TRILLION = 7,
  QUADRILLION = 8,
  QUINTILLION = 9,
  SEXTILLION = 10,
  SEPTILLION = 11,
  OCTILLION = 12,
  NONILLION = 13,
  DECILLION = 14,
  UNDECILLION = 15,
  DUODECILLION = 16,
  TREDECILLION = 17,
  QUATTUORDECILLION = 18,
  QUINDECILLION = 19,
  SEXDECILLION = 20,
  SEPTENDECILLION = 21,
  OCTODECILLION = 22,
  NOVEDECILLION = 23,
  VIGINTILLION = 24,
};

// The member's name as text ("THOUSAND"); "" for a value that names no member.
constexpr std::string_view CurrencyDigitsName(CurrencyDigits digits) {
  constexpr std::string_view kNames[] = {
      "ONE",           "TEN",          "HUNDRED",         "THOUSAND",      "MILLION",       "BILLION",
      "TRILLION",      "QUADRILLION",  "QUINTILLION",     "SEXTILLION",    "SEPTILLION",    "OCTILLION",
      "NONILLION",     "DECILLION",    "UNDECILLION",     "DUODECILLION",  "TREDECILLION",  "QUATTUORDECILLION",
      "QUINDECILLION", "SEXDECILLION", "SEPTENDECILLION", "OCTODECILLION", "NOVEDECILLION", "VIGINTILLION"};
  const auto index = static_cast<std::int32_t>(digits) - 1;
  return index >= 0 && index < 24 ? kNames[index] : std::string_view{};
}

}  // namespace nibblewick::MyCurrency
