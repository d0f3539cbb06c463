// GamePredefineDataForHunger.cpp: the hunger table's current row, its price and its saved level.
#include "core/GamePredefineDataForHunger.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SavedDataRepair.h"
#include "engine/diagnostics/Errors.h"
#include "persistence/DataManager.h"

namespace nibblewick {

// Only the row index is saved; prices come from the table. From level 0 the next upgrade costs
// what raws[1] lists, times the level's growth.
MyCurrency::IdleCurrency GamePredefineDataForHunger::FinalCost() const {
  if (!HasNextLevel()) throw engine::ArgumentError(fmt::format("{} has no row after {}", name, level));
  return levelGrowth.Apply(raws[static_cast<std::size_t>(level) + 1].upgradeCost);
}

void GamePredefineDataForHunger::Load() {
  // Runs before the read, and needs raws filled, as its size sets the bound: three rows allow 0 to
  // 2.
  SalvageWholeNumberOutside(LevelKey(), 0, std::max(0, static_cast<int>(raws.size()) - 1));
  level = DataManager::GetInt(LevelKey(), 0);
}

void GamePredefineDataForHunger::Store() const { DataManager::SetInt(LevelKey(), level); }

void GamePredefineDataForHunger::DeleteData() const { DataManager::DeleteKey(LevelKey()); }

}  // namespace nibblewick
