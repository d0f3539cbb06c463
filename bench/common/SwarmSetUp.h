// SwarmSetUp.h: what every swarm benchmark sets up around its frames: a quiet log, a store,
// the swarm size it is measured at, the authored data and (for the benchmarks of one mini-game's
// logic) the real scene with its logic bound to that data by hand, as the game manager binds it
// (testing::LoadAuthoredGameData, testing::LoadBoundScene), and the measured frame loop.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

// The games' tests load and bind a mini-game's scene the same way: one helper serves both.
#include "../../tests/games/MiniGameScene.h"
#include "core/GameDataWrapper.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"

namespace nibblewick::bench {

// The folder of the authored game data files (termite.json, ...).
std::string AuthoredDataFolder();

// The number track as a player's save holds it after buying the swarm up to `creatures`: the
// level and price of those upgrades, and that many creatures as its value.
void SetSwarmSize(GamePredefineData& numberTrack, int creatures);

// Copies original beside itself until there are `count` of them on a square grid, row by row,
// spacing metres apart, each copy a child of the original. A copy is made under madeUnder (null:
// as a root), as the game would make it, and moved under the original only once all are made.
void GrowIntoSquareGrid(engine::Engine& engine, engine::GameObject& original, engine::GameObject* madeUnder, int count,
                        float spacing);

// Errors only in the log, and a fresh in-memory store for the life of this object.
class QuietMemoryStore {
 public:
  QuietMemoryStore();
  ~QuietMemoryStore();
  QuietMemoryStore(const QuietMemoryStore&) = delete;
  QuietMemoryStore& operator=(const QuietMemoryStore&) = delete;
};

// One frame of play: an engine step and the logic's tick (the manager's forwarding).
template <class Logic>
void PlaySwarmFrame(engine::Engine& engine, Logic& logic) {
  engine.Step(engine::FixedStepDriver::kDefaultStep);
  logic.Tick();
}

// Frames played before the measured ones. The engine alone does not move a swarm whose logic
// ticks its creatures (the termites): a warm-up without the tick timed a swarm still waiting for
// its first parts.
template <class Logic>
void WarmUpSwarm(engine::Engine& engine, Logic& logic, int frames) {
  for (int i = 0; i < frames; ++i) PlaySwarmFrame(engine, logic);
}

// The measured frames, as PlaySwarmFrame plays them; reports the cost per creature as the
// counter `perCreature` (ns).
template <class Logic>
void MeasureSwarmFrames(benchmark::State& state, engine::Engine& engine, Logic& logic, const char* perCreature,
                        int creatures) {
  for (auto _ : state) PlaySwarmFrame(engine, logic);
  state.counters[perCreature] = benchmark::Counter(
      static_cast<double>(creatures), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace nibblewick::bench
