// GamePredefineData.cpp: the growth rule and the three saved keys.
#include "core/GamePredefineData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/SavedDataRepair.h"
#include "persistence/DataManager.h"

namespace nibblewick {

float GamePredefineData::ValueAfter(int upgrades) const {
  if (valueMode == Mode::Percentage) return initialValue * std::pow(valuePercentage, static_cast<float>(upgrades));
  return initialValue + valuePercentage * static_cast<float>(upgrades);
}

// The rule is monotonic, so the values lie between those of the first and the last level. A
// track that starts above zero never reaches zero: a speed or a count of zero soft-locks play.
std::pair<float, float> GamePredefineData::ValueDomain() const {
  const float last = ValueAfter(kHighestLevel);
  float lowest = std::min(initialValue, last);
  if (initialValue > 0) lowest = std::max(lowest, std::numeric_limits<float>::denorm_min());
  return {lowest, std::max(initialValue, last)};
}

void GamePredefineData::IncrementCost() {
  previousUpgradeCost = previousUpgradeCost * costPercentage;
  level += 1;
  if (valueMode == Mode::Percentage) {
    value = valuePercentage * value;
  } else if (valueMode == Mode::Add) {
    value = value + valuePercentage;
  }
}

void GamePredefineData::Load() {
  SalvageDamagedCoinAmount(CostKey(), CoinDomain::Positive);
  SalvageWholeNumberOutside(LevelKey(), 0, kHighestLevel);
  const auto [lowest, highest] = ValueDomain();
  SalvageNumberOutside(ValueKey(), lowest, highest);
  previousUpgradeCost = DataManager::GetIdleCurrency(CostKey(), MyCurrency::IdleCurrency(initialCost));
  level = DataManager::GetInt(LevelKey(), 0);
  value = DataManager::GetFloat(ValueKey(), initialValue);
}

void GamePredefineData::Store() const {
  DataManager::SetIdleCurrency(CostKey(), previousUpgradeCost);
  DataManager::SetInt(LevelKey(), level);
  DataManager::SetFloat(ValueKey(), value);
}

void GamePredefineData::DeleteData() const {
  DataManager::DeleteKey(CostKey());
  DataManager::DeleteKey(LevelKey());
  DataManager::DeleteKey(ValueKey());
}

}  // namespace nibblewick
