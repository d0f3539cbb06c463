// EconomyCommand.h: `nibblewick economy`, the game designers' look at the coin economy before a
// remote-config change goes out. It plays every asked mini-game headless with the autoplay bot
// once per seed, each run on a worker thread in a game context of its own from a fresh in-memory store, with the
// authored game data or with a config document's retuning of it; then prints a table per
// mini-game and, when asked, writes a chart of the coin curves.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nibblewick::app {

// args are the words after "economy". Tables go to out; progress, the wall time and errors to
// err, the progress redrawn in place when err is a terminal. Exit code: 0 done, 1 a run failed
// or the chart cannot be written, 2 bad arguments, game data or config document.
int RunEconomyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      bool errIsTerminal = false);

}  // namespace nibblewick::app
