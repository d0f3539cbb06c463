// LevelGrowth.h: the economy's growth across levels. A game data record may grow its starting
// coins, its reward per bite and its prices by one factor per level, so level n plays the
// numbers of level 1 times growth^(n - 1): the same level, in bigger coins.
#pragma once

#include "currency/IdleCurrency.h"

namespace nibblewick {

class LevelGrowth {
 public:
  // The domain of a growth per level: 1 keeps every level's numbers; past 10 a few cycles of
  // play run through every name the coin texts have.
  static constexpr double kLowest = 1;
  static constexpr double kHighest = 10;
  // The growth stops at this factor: a price the level scales past it would, after the level's
  // own upgrades, run past what a double holds (and the tracks' highest level, GamePredefineData).
  static constexpr double kLargestScale = 1e250;

  // The factor 1: every amount stays as authored, raw values included.
  LevelGrowth() = default;
  // growth^(levelNumber - 1), capped at kLargestScale; 1 for a level number below 2. growth must
  // lie in the domain (IsInDomain).
  LevelGrowth(double growth, int levelNumber);

  static bool IsInDomain(double growth) { return growth >= kLowest && growth <= kHighest; }

  // amount times the level's factor; amount itself when the factor is 1.
  MyCurrency::IdleCurrency Apply(const MyCurrency::IdleCurrency& amount) const {
    return isOne_ ? amount : amount * scale_;
  }
  double Factor() const { return isOne_ ? 1 : scale_.RealValue(); }

 private:
  bool isOne_ = true;
  MyCurrency::IdleCurrency scale_{1.0, 0};
};

}  // namespace nibblewick
