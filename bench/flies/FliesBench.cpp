// Frame cost of the flies game with 10, 100 and 1000 flies on a cake grown to match (one cake's
// worth of pieces per ten flies), reported as time per frame and per fly.
#include <benchmark/benchmark.h>

#include <memory>

#include "SwarmSetUp.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/flies/FliesGameLogic.h"
#include "scenes/FliesScene.h"

namespace nibblewick {
namespace {

void BM_FliesFrame(benchmark::State& state) {
  const int flies = static_cast<int>(state.range(0));
  const bench::QuietMemoryStore store;
  auto data = testing::LoadAuthoredGameData("flies.json");
  data->numberData.value = 0;  // spawned below, all at once
  engine::Engine engine(1);
  auto& logic = testing::LoadBoundScene<FliesGameLogic>(engine, scenes::BuildFliesScene, data);
  bench::GrowIntoSquareGrid(engine, logic.cakeGameLevelView->gameObject(), nullptr, std::max(1, flies / 10), 0.5f);
  logic.LoadGame();
  logic.LoadLevelData();
  for (int i = 0; i < flies; ++i) logic.GenerateFly();
  engine::FixedStepDriver driver(engine);
  driver.RunFrames(120);  // everyone on the move, some eating
  bench::MeasureSwarmFrames(state, engine, logic, "ns_per_fly", flies);
  state.counters["pieces"] = static_cast<double>(logic.cakeGameLevelView->cakePartViews.size());
}
BENCHMARK(BM_FliesFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nibblewick
