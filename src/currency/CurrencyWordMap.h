// CurrencyWordMap.h: the magnitude words ("k", "MILLION", ...) that the amount parsers accept,
// and the parsing steps both parsers share. IdleCurrencyUtility and CurrencyConverter each own
// one, so each can rebuild its own with UpdateMapping.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "currency/CurrencyDigits.h"

namespace nibblewick::MyCurrency {

class CurrencyWordMap {
 public:
  // Four keys per magnitude: the short word and the long word, each in lower and upper case.
  CurrencyWordMap();

  const std::unordered_map<std::string, CurrencyDigits>& Entries() const { return mapping_; }

  // ONE for empty input, otherwise the entry for exactly this text. A word that is no key is
  // logged twice as an error and raised as engine::KeyNotFoundError.
  CurrencyDigits GetEnumFromString(std::string_view input) const;

  // An amount text split into its number and its magnitude.
  struct Amount {
    float number;
    CurrencyDigits digits;
  };
  // Trims the input; digits and '.' make the number (parsed in the current locale, 0 when it
  // does not parse), every other character the magnitude word.
  Amount Split(std::string_view input) const;

 private:
  void AddIntoMap(std::string_view value0, std::string_view value1, CurrencyDigits currancyDigits);

  std::unordered_map<std::string, CurrencyDigits> mapping_;
};

}  // namespace nibblewick::MyCurrency
