// LevelsChart.h: the SVG chart of runs through the level cycle: beside each other, the coin
// total at the end of each level on a scale of powers of ten (so the names K, M, ..., aa, ab
// each get their band) and the time each level took; one line per seed.
#pragma once

#include <span>
#include <string>

#include "app/economy/RunRecord.h"

namespace nibblewick::app::economy {

// runs: one per seed, each with the same number of levels.
std::string LevelsChartSvg(std::span<const LevelsRun> runs);

}  // namespace nibblewick::app::economy
