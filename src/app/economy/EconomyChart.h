// EconomyChart.h: the SVG chart of the economy runs: one panel per mini-game with the coin total
// over game time, one line per seed, a dot at every purchase, labelled axes and a legend.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/economy/RunRecord.h"

namespace nibblewick::app::economy {

// Panels in the order given, two to a row.
std::string EconomyChartSvg(std::span<const GameRuns> games);

// A round step (1, 2 or 5 times a power of ten) that cuts 0 to `largest` into about `ticks`
// parts; 1 for a largest figure of 0 or below.
double TickStep(double largest, int ticks);

// The colour of the i-th seed's line, told apart also by most colour-blind readers; cycled past
// eight seeds.
std::string_view SeedColour(std::size_t i);

}  // namespace nibblewick::app::economy
