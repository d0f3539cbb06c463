// Spread.cpp
#include "app/economy/Spread.h"

#include <algorithm>
#include <vector>

namespace nibblewick::app::economy {

Spread SpreadOf(std::span<const double> figures) {
  if (figures.empty()) return {};
  std::vector<double> sorted(figures.begin(), figures.end());
  std::sort(sorted.begin(), sorted.end());
  const std::size_t middle = sorted.size() / 2;
  // Halfway from the lower to the upper: their sum could overflow (coin totals saturate at the
  // largest double).
  const double median =
      sorted.size() % 2 == 1 ? sorted[middle] : sorted[middle - 1] + (sorted[middle] - sorted[middle - 1]) / 2;
  return {median, sorted.front(), sorted.back()};
}

}  // namespace nibblewick::app::economy
