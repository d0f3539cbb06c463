// EconomyTable.h: the text table of one mini-game's runs: per figure, the median over the seeds
// and its spread (smallest and largest).
#pragma once

#include <span>
#include <string>

#include "app/economy/RunRecord.h"

namespace nibblewick::app::economy {

// A heading line with the game and the seeds, then one line per figure; ends with a newline.
std::string FormatEconomyTable(GameType game, std::span<const RunRecord> runs);

// Coins as a designer reads them: under 1000 with up to four digits ("1.36", "404"), from 1000 on
// in the game's own notation ("12.35K").
std::string CoinText(double coins);

}  // namespace nibblewick::app::economy
