// CurrencyConverter.cpp: the suffix table of the short decimal text, the magnitude
// multipliers of the decimal parser, and this class's own word table.
#include "currency/CurrencyConverter.h"

#include <array>
#include <limits>
#include <memory>

#include "currency/CurrencyWordMap.h"
#include "engine/numbers/NumberPattern.h"

namespace nibblewick::MyCurrency {
namespace {

// Turns amount texts into coins and amounts into short texts. Parsing splits the text with the
// word table and scales the number by its magnitude; formatting takes the first suffix row the
// amount reaches. The tables and patterns are local statics built at first use, and only the word
// table can be replaced later.
std::unique_ptr<CurrencyWordMap>& WordMap() {
  static auto words = std::make_unique<CurrencyWordMap>();
  return words;
}

// One row of the short text: from 10^threshold on, the amount / 10^divisor with the pattern.
struct SuffixRow {
  int threshold;
  int divisor;
  engine::NumberPattern pattern;
};

// Rows must stay in descending order of threshold, because the first match wins. Where a magnitude
// has two rows, the higher one drops a decimal: 12,345 meets threshold 4 and gives "12.35k", while
// 123,456 meets threshold 5 and gives "123.5k".
const std::array<SuffixRow, 17>& SuffixRows() {
  using engine::NumberPattern;
  static const std::array<SuffixRow, 17> rows{{
      {27, 27, NumberPattern("0.##", "OT")},
      {26, 24, NumberPattern("0.#", "SP")},
      {24, 24, NumberPattern("0.##", "SP")},
      {23, 21, NumberPattern("0.#", "SX")},
      {21, 21, NumberPattern("0.##", "SX")},
      {20, 18, NumberPattern("0.#", "QU")},
      {18, 18, NumberPattern("0.##", "QU")},
      {17, 15, NumberPattern("0.#", "Q")},
      {15, 15, NumberPattern("0.##", "Q")},
      {14, 12, NumberPattern("0.#", "T")},
      {12, 12, NumberPattern("0.##", "T")},
      {11, 9, NumberPattern("0.#", "B")},
      {9, 9, NumberPattern("0.##", "B")},
      {8, 6, NumberPattern("0.#", "M")},
      {6, 6, NumberPattern("0.##", "M")},
      {5, 3, NumberPattern("0.#", "k")},
      {4, 3, NumberPattern("0.##", "k")},
  }};
  return rows;
}

const engine::NumberPattern& WholeNumber() {
  static const engine::NumberPattern pattern("#,##0");
  return pattern;
}

const engine::NumberPattern& Percentage() {
  static const engine::NumberPattern pattern("0.##", "%");
  return pattern;
}

// The float that multiplies the coin for each magnitude from MILLION on: 1e6 .. 1e36, then
// infinity, whose failed conversion leaves MAX_LIMIT.
float FloatMultiplier(CurrencyDigits digits) {
  const int steps = static_cast<int>(digits) - static_cast<int>(CurrencyDigits::MILLION);
  // Guards the array index below: UNDECILLION gives step 10, the last entry. BILLION gives step 1,
  // which is 1e9F.
  if (digits > CurrencyDigits::UNDECILLION) return std::numeric_limits<float>::infinity();
  constexpr float kPowers[] = {1e6F, 1e9F, 1e12F, 1e15F, 1e18F, 1e21F, 1e24F, 1e27F, 1e30F, 1e33F, 1e36F};
  return kPowers[steps];
}

}  // namespace

const std::unordered_map<std::string, CurrencyDigits>& CurrencyConverter::mapping() { return WordMap()->Entries(); }

// The old table is destroyed once the new one is built, so a reference taken from mapping() must
// not be kept across this call.
void CurrencyConverter::UpdateMapping() { WordMap() = std::make_unique<CurrencyWordMap>(); }

CurrencyDigits CurrencyConverter::GetEnumFromString(std::string_view input) {
  return WordMap()->GetEnumFromString(input);
}

Coin CurrencyConverter::GetParseValue(std::string_view input) {
  // "2.5k" splits into 2.5 and THOUSAND, which CurrencyFrom turns into 2500.
  const CurrencyWordMap::Amount amount = WordMap()->Split(input);
  return CurrencyFrom(amount.digits, amount.number);
}

Coin CurrencyConverter::CurrencyFrom(CurrencyDigits currancyDigits, float value) {
  Coin coin(static_cast<double>(value));
  switch (currancyDigits) {
    case CurrencyDigits::TEN: return coin.Multiply(10);
    case CurrencyDigits::HUNDRED: return coin.Multiply(100);
    case CurrencyDigits::THOUSAND: return coin.Multiply(1000);
    // ONE, the magnitude of a text without a word, leaves the value unscaled.
    default: break;
  }
  if (currancyDigits >= CurrencyDigits::MILLION && currancyDigits <= CurrencyDigits::VIGINTILLION) {
    // From NONILLION on the float itself does not fit the decimal, so Multiply leaves MAX_LIMIT
    // whatever the value was, even 0.
    coin.Multiply(FloatMultiplier(currancyDigits));
  }
  return coin;
}

std::string CurrencyConverter::FormatNumberCurrency(const engine::Decimal& num) {
  for (const SuffixRow& row : SuffixRows()) {
    if (num >= engine::Decimal::PowerOfTen(row.threshold)) {
      // The negative shift divides by the power of ten as part of formatting, so the amount is
      // rounded once, by the pattern.
      return row.pattern.Format(num, -row.divisor);
    }
  }
  // Amounts below 10^4 reach no row, and neither does any negative amount, however large.
  return WholeNumber().Format(num);
}

std::string CurrencyConverter::ToPercentage(float number) { return Percentage().Format(static_cast<double>(number)); }

std::string CurrencyConverter::ToPercentage(const engine::Decimal& number) { return Percentage().Format(number); }

}  // namespace nibblewick::MyCurrency
