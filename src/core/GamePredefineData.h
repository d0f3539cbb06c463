// GamePredefineData.h: an upgrade track priced and grown by a rule (speed, number of insects
// and the game-specific extra track). Authored fields come from the game data asset; level,
// value and price are run-time state mirrored in the store by Store(); Load() takes the level
// and rebuilds the price and value from it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/BaseButtonForGame.h"
#include "core/LevelGrowth.h"

namespace nibblewick {

class GamePredefineData : public BaseButtonForGame {
 public:
  enum class Mode : std::int32_t { Add = 0, Percentage = 1 };

  // Authored.
  std::string name;               // key prefix: game type name, "_", track name
  int initialCost = 0;            // price of the first upgrade, in coins
  float costPercentage = 0.145f;  // factor applied to the price at every upgrade
  float initialValue = 0;         // value before any upgrade
  Mode valueMode = Mode::Add;
  float valuePercentage = 0;  // step added (Add) or factor applied (Percentage)

  // Run time.
  MyCurrency::IdleCurrency previousUpgradeCost;  // price of the next upgrade
  int level = 0;                                 // upgrades bought
  float value = 0;                               // speed, insect count or delay in seconds, by track
  LevelGrowth levelGrowth;                       // scales initialCost; set by the game data before Load()

  MyCurrency::IdleCurrency FinalCost() const override { return previousUpgradeCost; }
  void IncrementCost() override;
  void Load() override;
  void Store() const override;
  void DeleteData() const override;

  // Whether one more upgrade stays within HighestLevel(); the gameplay screen shuts the button
  // at the last one, so the store never holds a level its reader refuses.
  bool HasNextLevel() const { return level < highestLevel; }
  // The last level a save may hold: the last before the rule's price or value stops being usable
  // (see IsUsable), and never past kHighestLevel. Set by Load() from the authored fields.
  int HighestLevel() const { return highestLevel; }

  // A saved level past this is taken for damage: every authored price grows by its factor at
  // each upgrade while a level's income does not, so play stays far below it.
  static constexpr int kHighestLevel = 1'000;

  std::string CostKey() const { return name + "_previousUpgradeCost"; }
  std::string LevelKey() const { return name + "_level"; }
  std::string ValueKey() const { return name + "_value"; }

 private:
  // Price and value at level, by the same products IncrementCost() takes from level 0, so the
  // rebuilt numbers are bit for bit those of the upgrades bought.
  void RebuildFrom(int upgrades);
  bool IsUsable() const;
  int FindHighestLevel() const;

  int highestLevel = kHighestLevel;  // run time: set by Load()
};

}  // namespace nibblewick
