// Frame cost of the bug and the mosquito game with 10, 100 and 1000 insects on the bedroom
// scene, reported as time per frame and per insect. The frames measured include trips, bites,
// turns of the person (every 8 s) and the flights out that they cause.
#include <benchmark/benchmark.h>
#include "BuildInfo.h"

#include <memory>
#include <string>

#include "core/GameDataJson.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/bug/BugGameLogic.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "persistence/DataManager.h"
#include "scenes/BugScene.h"
#include "scenes/MosquitoScene.h"

namespace nibblewick {
namespace {

template <class Logic>
void RunFrames(benchmark::State& state, const char* dataFile, void (*build)(engine::Scene&)) {
  const int insects = static_cast<int>(state.range(0));
  engine::Log::SetLevel(engine::LogLevel::Error);
  DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
  auto data =
      std::make_shared<GameDataWrapper>(LoadGameDataFile(std::string(NIBBLEWICK_ASSET_DIR) + "/data/" + dataFile));
  data->Init();
  data->numberData.value = static_cast<float>(insects);
  {
    engine::Engine engine(1);
    engine.Scenes().Register(0, "Bedroom", build);
    engine.Scenes().LoadScene(0);
    auto& logic = *engine.FindObjectOfType<Logic>();
    logic.gameDataWrapper = data;
    logic.speedData = &data->speedData;
    logic.numberData = &data->numberData;
    logic.hungerData = &data->hungerData;
    logic.additionGameData = &data->additionGameData;
    engine::FixedStepDriver driver(engine);
    driver.RunFrames(1);
    logic.LoadGame();
    logic.LoadLevelData();
    // Bites go on for ever, so the level never completes while it is measured.
    logic.bugGameProgressData.totalBite = -1000000000;
    driver.RunFrames(120);  // everyone on the move
    for (auto _ : state) {
      engine.Step(engine::FixedStepDriver::kDefaultStep);
      logic.Tick();
    }
    state.counters["ns_per_insect"] = benchmark::Counter(
        static_cast<double>(insects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  DataManager::InstallStore(nullptr);
}

void BM_BugFrame(benchmark::State& state) { RunFrames<BugGameLogic>(state, "bug.json", scenes::BuildBugScene); }
void BM_MosquitoFrame(benchmark::State& state) {
  RunFrames<MosquitoGameLogic>(state, "mosquito.json", scenes::BuildMosquitoScene);
}
BENCHMARK(BM_BugFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_MosquitoFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
}  // namespace nibblewick
