// LevelGrowth.cpp: the factor of a level, computed once per load from the growth and the number.
#include "core/LevelGrowth.h"

#include <cmath>

namespace nibblewick {

// The cap is tested on the logarithm, so no level number overflows on the way to it; below it
// the power itself is taken, exact for whole growths (3^10 is 59049, not 59048.99...).
LevelGrowth::LevelGrowth(double growth, int levelNumber) {
  if (levelNumber < 2 || growth == 1) return;
  const double steps = static_cast<double>(levelNumber) - 1;
  isOne_ = false;
  scale_ = MyCurrency::IdleCurrency(steps * std::log10(growth) < std::log10(kLargestScale) ? std::pow(growth, steps)
                                                                                           : kLargestScale);
}

}  // namespace nibblewick
