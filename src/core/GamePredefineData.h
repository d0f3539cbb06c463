// GamePredefineData.h: an upgrade track priced and grown by a rule (speed, number of insects
// and the game-specific extra track). Authored fields come from the game data asset; level,
// value and price are run-time state mirrored in the store by Store().
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/BaseButtonForGame.h"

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

  MyCurrency::IdleCurrency FinalCost() const override { return previousUpgradeCost; }
  void IncrementCost() override;
  void Load() override;
  void Store() const override;
  void DeleteData() const override;

  // Upgrades beyond this many are taken for damaged saved data.
  static constexpr int kHighestLevel = 10'000;
  // The value the rule gives after this many upgrades.
  float ValueAfter(int upgrades) const;
  // The values a saved track may hold: those the rule reaches from level 0 to kHighestLevel.
  std::pair<float, float> ValueDomain() const;

  std::string CostKey() const { return name + "_previousUpgradeCost"; }
  std::string LevelKey() const { return name + "_level"; }
  std::string ValueKey() const { return name + "_value"; }
};

}  // namespace nibblewick
