// GamePredefineData.cpp: the growth rule, the track's highest level and the three saved keys.
#include "core/GamePredefineData.h"

#include <cmath>

#include "core/SavedDataRepair.h"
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

void GamePredefineData::RebuildFrom(int upgrades) {
  previousUpgradeCost = levelGrowth.Apply(MyCurrency::IdleCurrency(initialCost));
  level = 0;
  value = initialValue;
  while (level < upgrades) IncrementCost();
}

// A price under one coin buys upgrades without end, and one past what a double holds cannot be
// compared or shown; a track that starts above zero must not reach zero: a speed or a count of
// zero soft-locks play.
bool GamePredefineData::IsUsable() const {
  if (!(previousUpgradeCost.RealValue() >= 1) || previousUpgradeCost.Exp() >= 308) return false;
  return std::isfinite(value) && (initialValue <= 0 || value > 0);
}

int GamePredefineData::FindHighestLevel() const {
  GamePredefineData probe = *this;
  probe.RebuildFrom(0);
  while (probe.level < kHighestLevel) {
    probe.IncrementCost();
    if (!probe.IsUsable()) return probe.level - 1;
  }
  return kHighestLevel;
}

// Only the level is taken from the save: the price and value follow from it and the game data,
// and a saved one that disagrees (damage, or game data changed since) is set aside and logged.
void GamePredefineData::Load() {
  highestLevel = FindHighestLevel();
  SalvageWholeNumberOutside(LevelKey(), 0, highestLevel);
  RebuildFrom(DataManager::GetInt(LevelKey(), 0));
  SalvageCoinAmountOtherThan(CostKey(), previousUpgradeCost);
  SalvageNumberOtherThan(ValueKey(), value);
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
