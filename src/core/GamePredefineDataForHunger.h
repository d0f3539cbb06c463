// GamePredefineDataForHunger.h: the hunger track, a table of levels: bite time, parts per
// round and the price of reaching each row. `level` is the index of the current row.
#pragma once

#include <string>
#include <vector>

#include "core/BaseButtonForGame.h"
#include "core/LevelGrowth.h"

namespace nibblewick {

class GamePredefineDataForHunger : public BaseButtonForGame {
 public:
  // One row of the table.
  struct Raw {
    int level = 1;                         // the row's level number, 1-based
    float biteTime = 4;                    // seconds one bite takes
    int totalPartProcessInEachRound = 1;   // bites a creature takes before it rests
    MyCurrency::IdleCurrency upgradeCost;  // price of reaching this row from the one before
  };

  std::string name;         // authored key prefix
  std::vector<Raw> raws;    // authored, at least one row
  int level = 0;            // run time: index of the current row
  LevelGrowth levelGrowth;  // run time: scales every row's price; set by the game data before Load()

  const Raw& GetCurrentLevelData() const { return raws.at(static_cast<std::size_t>(level)); }
  // The next row's price grown to this level. Defined only while HasNextLevel(); throws
  // ArgumentError past the table's end.
  MyCurrency::IdleCurrency FinalCost() const override;
  bool HasNextLevel() const { return level < static_cast<int>(raws.size()) - 1; }
  void IncrementCost() override { level += 1; }
  // A stored row outside the table (a damaged save or a shorter table) is salvaged; row 0 applies.
  void Load() override;
  void Store() const override;
  void DeleteData() const override;

  std::string LevelKey() const { return name + "_level"; }
};

}  // namespace nibblewick
