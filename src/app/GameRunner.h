// GameRunner.h: sets up the data dir and the log, wires the engine with the game's scenes and
// runs the frame loop until a limit of the command line is reached or the process is asked
// to stop.
#pragma once

#include "app/CommandLine.h"

namespace nibblewick::app {

// Returns the process exit code: 0 after a normal stop (and after writing a screenshot), 2 when
// the data dir is unusable, the game data is broken, no display can be opened or the screenshot
// cannot be written.
int RunGame(const Options& options);

}  // namespace nibblewick::app
