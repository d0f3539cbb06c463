// CurrencyWordMap.cpp: the word table and the shared parsing steps.
#include "currency/CurrencyWordMap.h"

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/numbers/InvariantNumber.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::MyCurrency {
namespace {

// ASCII case mapping: the words are ASCII, and the process locale must not change the keys.
std::string Cased(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    // The flag lets only one of the two tests apply, so a converted letter is not turned back.
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

CurrencyWordMap::CurrencyWordMap() {
  // Lookups match the whole word, so "q" and "qu" do not clash.
  AddIntoMap("k", "THOUSAND", CurrencyDigits::THOUSAND);
  AddIntoMap("m", "MILLION", CurrencyDigits::MILLION);
  AddIntoMap("b", "BILLION", CurrencyDigits::BILLION);
  AddIntoMap("t", "TRILLION", CurrencyDigits::TRILLION);
  AddIntoMap("q", "QUADRILLION", CurrencyDigits::QUADRILLION);
  AddIntoMap("qu", "QUINTILLION", CurrencyDigits::QUINTILLION);
  AddIntoMap("sx", "SEXTILLION", CurrencyDigits::SEXTILLION);
}

void CurrencyWordMap::AddIntoMap(std::string_view value0, std::string_view value1, CurrencyDigits currancyDigits) {
  // Each row adds its two words in lower and upper case: "k", "K", "thousand", "THOUSAND". A mixed
  // form such as "Thousand" is not a key. A word added twice keeps the later magnitude.
  for (std::string_view word : {value0, value1}) {
    mapping_[Cased(word, false)] = currancyDigits;
    mapping_[Cased(word, true)] = currancyDigits;
  }
}

CurrencyDigits CurrencyWordMap::GetEnumFromString(std::string_view input) const {
  // A plain number such as "250" has no word and counts as ones.
  if (input.empty()) return CurrencyDigits::ONE;
  const auto found = mapping_.find(std::string(input));
  if (found != mapping_.end()) return found->second;
  const engine::KeyNotFoundError error(fmt::format("the given key '{}' was not present in the dictionary", input));
  engine::Log::Error(input);
  engine::Log::Error(fmt::format("{} : {}", error.what(), input));
  throw error;
}

CurrencyWordMap::Amount CurrencyWordMap::Split(std::string_view input) const {
  input = engine::InvariantNumber::TrimBlanks(input);
  std::string number;
  std::string word;
  // Characters are sorted by kind, not position: digits and dots form the number, everything else
  // the word. "2.5k" gives "2.5" and "k", but "2.5 k" gives " k" and "-5k" gives "-k", which are
  // not keys and make the lookup throw.
  for (char c : input) {
    ((c >= '0' && c <= '9') || c == '.' ? number : word).push_back(c);
  }
  // A number that does not parse counts as 0, while an unknown word raises KeyNotFoundError.
  return Amount{engine::NumberLocale::ParseFloat(number).value_or(0.0F), GetEnumFromString(word)};
}

}  // namespace nibblewick::MyCurrency
