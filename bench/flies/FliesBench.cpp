// Frame cost of the flies game with 10, 100 and 1000 flies on a cake grown to match (one cake's
// worth of pieces per ten flies), reported as time per frame and per fly.
#include <benchmark/benchmark.h>
#include "BuildInfo.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/GameDataJson.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/flies/FliesGameLogic.h"
#include "persistence/DataManager.h"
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
  engine::Log::SetLevel(engine::LogLevel::Error);
  DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
  auto data =
      std::make_shared<GameDataWrapper>(LoadGameDataFile(std::string(NIBBLEWICK_ASSET_DIR) + "/data/flies.json"));
  data->Init();
  data->numberData.value = 0;  // spawned below, all at once
  {
    engine::Engine engine(1);
    engine.Scenes().Register(0, "Flies", scenes::BuildFliesScene);
    engine.Scenes().LoadScene(0);
    auto& logic = *engine.FindObjectOfType<FliesGameLogic>();
    logic.gameDataWrapper = data;
    logic.speedData = &data->speedData;
    logic.numberData = &data->numberData;
    logic.hungerData = &data->hungerData;
    logic.additionGameData = &data->additionGameData;
    GrowCake(engine, *logic.cakeGameLevelView, std::max(1, flies / 10));
    logic.LoadGame();
    logic.LoadLevelData();
    for (int i = 0; i < flies; ++i) logic.GenerateFly();
    engine::FixedStepDriver driver(engine);
    driver.RunFrames(120);  // everyone on the move, some eating
    for (auto _ : state) {
      engine.Step(engine::FixedStepDriver::kDefaultStep);
      logic.Tick();  // the manager's forwarding
    }
    state.counters["ns_per_fly"] = benchmark::Counter(
        static_cast<double>(flies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pieces"] = static_cast<double>(logic.cakeGameLevelView->cakePartViews.size());
  }
  DataManager::InstallStore(nullptr);
}
BENCHMARK(BM_FliesFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nibblewick
