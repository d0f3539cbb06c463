// SteadyPlay.h: the steady play the frame-time benchmarks measure, whatever shows it (the
// desktop window, a browser's canvas): a mini-game reached through the manager's own level
// cycle with its swarm at a given size, every creature in and at work, bites that never finish
// so no level ends while frames are measured. Runs on fixed 1/60 s steps, without drawing.
#pragma once

#include <cstddef>
#include <vector>

#include "core/GameType.h"

namespace nibblewick::engine {
class Engine;
}  // namespace nibblewick::engine

namespace nibblewick {
class BaseGameLogic;
}

namespace nibblewick::bench {

constexpr int kWarmUpDraws = 30;  // the first frames build meshes, text textures and shader variants

// Loads the authored game data into the game's static data, every mini-game's insect track
// starting at creatures and every bite made endless.
void LoadEndlessGameData(int creatures);

// The wanted mini-game is loaded and playing.
bool IsPlaying(GameType game);
// Steps through the level cycle until the wanted mini-game plays; false when it never does.
bool ReachGame(engine::Engine& engine, GameType game);
// Plays until every creature of the track is in (termites and flies come one by one), then a few
// seconds more for the last ones to spread out; false when they never all came.
bool Settle(engine::Engine& engine, int creatures);

// The creatures the running mini-game has brought in so far.
std::size_t Creatures(BaseGameLogic& logic);
// The mesh shapes the renderer draws.
std::size_t ShapeCount(const engine::Engine& engine);
// The value at part (0 to 1) of the way through the samples, in sorted order.
double Percentile(std::vector<double> samples, double part);

}  // namespace nibblewick::bench
