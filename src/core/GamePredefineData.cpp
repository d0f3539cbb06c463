// GamePredefineData.cpp: the growth rule and the three saved keys.
#include "core/GamePredefineData.h"

#include "persistence/DataManager.h"

namespace nibblewick {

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
