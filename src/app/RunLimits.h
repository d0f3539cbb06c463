// RunLimits.h: when a run of the game is over: a limit of the command line reached (frames, game
// seconds, completed levels), a stop asked for (a signal, the quit question answered Yes) or game
// data that leaves nothing to play. Shared by every host's frame loop.
#pragma once

#include "app/CommandLine.h"
#include "engine/flow/GameTime.h"

namespace nibblewick::app {

// Asks every loop to stop after its current frame; safe to call from a signal handler.
void RequestStop();
bool StopRequested();

// The game manager came up (after the splash and loading scenes) with no mini-game to play: the
// loop would run for ever; the errors logged before say what is missing.
bool NothingToPlay();

bool LimitReached(const Options& options, const engine::GameTime& time);

}  // namespace nibblewick::app
