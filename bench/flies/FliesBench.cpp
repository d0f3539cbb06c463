// Frame cost of the flies game with 10, 100 and 1000 flies on a cake grown to match (one cake's
// worth of pieces per ten flies), reported as time per frame and per fly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "SwarmSetUp.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/flies/FliesGameLogic.h"
#include "scenes/FliesScene.h"

namespace nibblewick {
namespace {

// Copies the cake beside itself until it holds `cakes` cakes in a row of rows.
void GrowCake(engine::Engine& engine, CakeGameLevelView& view, int cakes) {
  engine::GameObject& cake = view.gameObject();
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cakes))));
  std::vector<engine::GameObject*> copies;
  for (int i = 1; i < cakes; ++i) copies.push_back(&engine.Instantiate(cake));
  // Moved under the original only now, so that no copy copies an earlier copy.
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const int cell = static_cast<int>(i) + 1;
    const int column = cell % side, row = cell / side;  // the copies fill a square grid, row by row
    copies[i]->SetParent(&cake, false);
    copies[i]->transform().SetLocalPosition({0.5f * static_cast<float>(column), 0, 0.5f * static_cast<float>(row)});
  }
}

void BM_FliesFrame(benchmark::State& state) {
  const int flies = static_cast<int>(state.range(0));
  const bench::QuietMemoryStore store;
  auto data = testing::LoadAuthoredGameData("flies.json");
  data->numberData.value = 0;  // spawned below, all at once
  engine::Engine engine(1);
  auto& logic = testing::LoadBoundScene<FliesGameLogic>(engine, scenes::BuildFliesScene, data);
  GrowCake(engine, *logic.cakeGameLevelView, std::max(1, flies / 10));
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
