// IdleCurrencyUtility.cpp: the parser's word table and the magnitude multipliers.
#include "currency/IdleCurrencyUtility.h"

#include <limits>
#include <memory>

#include "currency/CurrencyWordMap.h"

namespace nibblewick::MyCurrency {
namespace {

// Turns amount texts into currency values through one word table that the static methods share.
// GetParseValue has the table split a text into number and magnitude, and CurrencyFrom multiplies
// the two. The owning pointer is returned by reference so that UpdateMapping can swap the whole
// table; fetch mapping() again after such a swap.
std::unique_ptr<CurrencyWordMap>& WordMap() {
  static auto words = std::make_unique<CurrencyWordMap>();
  return words;
}

// TRILLION .. UNDECILLION multiply by the float nearest to the power of ten, as the amounts
// were always computed: 10^12 is 999999995904.
constexpr float kSinglePrecisionPowers[] = {1e12F, 1e15F, 1e18F, 1e21F, 1e24F, 1e27F, 1e30F, 1e33F, 1e36F};

double Multiplier(CurrencyDigits digits) {
  const auto k = static_cast<std::int32_t>(digits);
  // Magnitudes outside 2 to 24 leave the number unchanged.
  if (k < 2 || k > 24) return 1;
  switch (digits) {
    case CurrencyDigits::TEN: return 10;
    case CurrencyDigits::HUNDRED: return 100;
    case CurrencyDigits::THOUSAND: return 1e3;
    case CurrencyDigits::MILLION: return 1e6;
    case CurrencyDigits::BILLION: return 1e9;
    default: break;
  }
  if (digits <= CurrencyDigits::UNDECILLION) {
    // Needs consecutive enum values from TRILLION (index 0) to UNDECILLION (index 8, the last of
    // the nine powers).
    return static_cast<double>(kSinglePrecisionPowers[k - static_cast<std::int32_t>(CurrencyDigits::TRILLION)]);
  }
  // The largest float is about 3.4 x 10^38, so 10^39 does not fit; the infinity leads to the
  // OverflowError promised for CurrencyFrom.
  return std::numeric_limits<double>::infinity();  // the float power overflows
}

}  // namespace

const std::unordered_map<std::string, CurrencyDigits>& IdleCurrencyUtility::mapping() { return WordMap()->Entries(); }

void IdleCurrencyUtility::UpdateMapping() { WordMap() = std::make_unique<CurrencyWordMap>(); }

CurrencyDigits IdleCurrencyUtility::GetEnumFromString(std::string_view input) {
  return WordMap()->GetEnumFromString(input);
}

IdleCurrency IdleCurrencyUtility::GetParseValue(std::string_view input) {
  const CurrencyWordMap::Amount amount = WordMap()->Split(input);
  return CurrencyFrom(amount.digits, amount.number);
}

IdleCurrency IdleCurrencyUtility::CurrencyFrom(CurrencyDigits currancyDigits, float value) {
  return IdleCurrency(value) * IdleCurrency(Multiplier(currancyDigits));
}

}  // namespace nibblewick::MyCurrency
