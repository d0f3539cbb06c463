// GameRunner.h: sets up the data dir and the log, wires the engine with the game's scenes and
// runs the frame loop until a limit of the command line is reached or the process is asked
// to stop.
#pragma once

#include "app/CommandLine.h"

namespace nibblewick::app {

// Returns the process exit code: 0 after a normal stop, 2 when the data dir is unusable or the
// game data is broken.
int RunGame(const Options& options);

}  // namespace nibblewick::app
