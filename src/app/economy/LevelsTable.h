// LevelsTable.h: the text table of runs through the level cycle: per level its game, the time
// to complete it and the coin total at its end, each as the median over the seeds and its
// spread, so a designer sees when the totals reach the long names and whether the time per
// level stays in a band.
#pragma once

#include <span>
#include <string>

#include "app/economy/RunRecord.h"

namespace nibblewick::app::economy {

// runs: one per seed, each with the same number of levels. A heading line, a line of column
// titles, then one line per level; ends with a newline.
std::string FormatLevelsTable(std::span<const LevelsRun> runs);

}  // namespace nibblewick::app::economy
