// Spread.h: the middle and the range of a handful of figures, one per seed.
#pragma once

#include <span>

namespace nibblewick::app::economy {

struct Spread {
  double median = 0;  // of an even count: the mean of the two middle figures
  double min = 0;
  double max = 0;
};

// All zero for no figures.
Spread SpreadOf(std::span<const double> figures);

}  // namespace nibblewick::app::economy
