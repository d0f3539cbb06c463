// SavedDataRepair.cpp: the start-up check that sets damaged saved coin amounts aside.
#include "core/SavedDataRepair.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

using engine::PrefKind;
using MyCurrency::IdleCurrency;

// Why a present value is outside the coin domain; empty when it is inside.
std::string CoinProblem(const std::string& key, CoinDomain domain) {
  if (DataManager::KindOf(key) != PrefKind::String) return "a number where a coin text belongs";
  const std::string text = DataManager::GetString(key);
  // A text such as "500" is refused here, before any parse is tried.
  if (text.find('-') == std::string::npos) return "no \"-\" between mantissa and exponent";
  IdleCurrency amount;
  try {
    amount = DataManager::GetIdleCurrency(key);
  } catch (const engine::FormatError&) {
    return "not a coin amount";
  }
  // The parsed amount is written back and compared, so a text that parses but is spelled
  // differently from what the game saves also counts as damaged.
  if (IdleCurrency::GetAsStringToSave(amount) != text) return "not in the saved coin form";
  if (amount < IdleCurrency::Zero()) return "a negative amount";
  // Zero is a problem only for a price; a coin total of zero passes.
  if (domain == CoinDomain::Positive && amount == IdleCurrency::Zero()) return "a price of zero";
  return {};
}

// Salvages the value under key unless it is of kind and inside(), which reads it, holds; whyNot
// is the reason logged when it does not.
template <class Inside>
bool SalvageUnless(std::string_view key, PrefKind kind, const std::string& whyNot, Inside inside) {
  if (!DataManager::HasKey(key)) return false;
  const bool ofKind = DataManager::KindOf(key) == kind;
  if (ofKind && inside()) return false;
  DataManager::SalvageDamaged(key, ofKind ? whyNot : fmt::format("not of kind {}", PrefKindName(kind)));
  return true;
}

// Saved and expected agree to the save form's 15 significant digits.
bool IsSameAmount(const IdleCurrency& saved, const IdleCurrency& expected) {
  const double want = expected.RealValue();
  return std::abs(saved.RealValue() - want) <= 1e-13 * std::abs(want);
}

}  // namespace

bool SalvageDamagedCoinAmount(const std::string& key, CoinDomain domain) {
  // CoinProblem expects a present value and would report an absent one as damaged, so absence is
  // settled first.
  if (!DataManager::HasKey(key)) return false;
  const std::string problem = CoinProblem(key, domain);
  if (problem.empty()) return false;
  DataManager::SalvageDamaged(key, problem);
  return true;
}

bool SalvageWholeNumberOutside(std::string_view key, int lowest, int highest) {
  return SalvageUnless(key, PrefKind::Int, fmt::format("outside {} to {}", lowest, highest), [&] {
    const int value = DataManager::GetInt(key, lowest);
    return value >= lowest && value <= highest;
  });
}

bool SalvageCoinAmountOtherThan(const std::string& key, const IdleCurrency& expected) {
  const std::string reason = fmt::format("not the {} its level gives", IdleCurrency::GetAsStringToSave(expected));
  if (!DataManager::HasKey(key)) return false;
  if (CoinProblem(key, CoinDomain::NotNegative).empty() && IsSameAmount(DataManager::GetIdleCurrency(key), expected)) {
    return false;
  }
  DataManager::SalvageDamaged(key, reason);
  return true;
}

bool SalvageNumberOtherThan(std::string_view key, float expected) {
  return SalvageUnless(key, PrefKind::Float, fmt::format("not the {} its level gives", expected),
                       [&] { return DataManager::GetFloat(key, expected) == expected; });
}

}  // namespace nibblewick
