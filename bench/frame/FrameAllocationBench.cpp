// FrameAllocationBench.cpp: heap allocations and time of one frame of steady termite play (the
// real game scene, after loading, no purchase, no scene change): Engine::Step alone, and one
// frame drawn by the window's renderer under SDL's offscreen driver. "allocs/frame" counts
// operator new calls (our code and the standard library). The draw runs on Mesa's softpipe, a
// driver written in C, because llvmpipe compiles shader variants with LLVM (C++) at times of
// its own choosing and those allocations would be counted as ours.
#include <benchmark/benchmark.h>
#include "BuildInfo.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "HeapCounter.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/TextRasteriser.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick {
namespace {

constexpr double kSettleSeconds = 20;  // game time for the swarm to spawn and spread over the chair
constexpr int kWarmUpDraws = 3;        // the first frames build meshes and text textures

// The game scene with the termite level loaded and played for a while, on an in-memory store.
class SteadyGame {
 public:
  SteadyGame() {
    engine::Log::SetLevel(engine::LogLevel::Error);
    DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    }
    engine_ = std::make_unique<engine::Engine>(3);
  }
  ~SteadyGame() {
    engine_.reset();
    StaticData::gameDataWrappers().clear();
    DataManager::InstallStore(nullptr);
  }
  SteadyGame(const SteadyGame&) = delete;
  SteadyGame& operator=(const SteadyGame&) = delete;

  // False when the termite level never finished loading.
  bool Start() {
    scenes::RegisterGameScenes(engine_->Scenes(), false);
    engine_->Scenes().LoadScene(scenes::kFirstSceneIndex);
    engine::FixedStepDriver driver(*engine_);
    const bool loaded = driver.RunUntil(
        [] {
          return GameManager::Instance() != nullptr && GameManager::Instance()->gameLogic() != nullptr &&
                 !GameManager::Instance()->IsLoading();
        },
        600);
    driver.RunSeconds(kSettleSeconds);
    return loaded;
  }

  engine::Engine& Engine() { return *engine_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// Frames that allocate (a coin is created, the store is read or written) against those that do not.
struct AllocationTally {
  long allocations = 0;
  long framesThatAllocated = 0;

  template <class Fn>
  void Count(Fn&& frame) {
    const long before = bench::HeapAllocations();
    frame();
    const long made = bench::HeapAllocations() - before;
    allocations += made;
    framesThatAllocated += made > 0 ? 1 : 0;
  }
  void Report(benchmark::State& state) const {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["allocating_frames"] = benchmark::Counter(static_cast<double>(framesThatAllocated) / frames);
  }
};

void BM_GameSceneStep(benchmark::State& state) {
  SteadyGame game;
  if (!game.Start()) {
    state.SkipWithError("the termite level did not load");
    return;
  }
  AllocationTally tally;
  for (auto _ : state) tally.Count([&] { game.Engine().Step(engine::FixedStepDriver::kDefaultStep); });
  tally.Report(state);
}
BENCHMARK(BM_GameSceneStep)->Iterations(1800)->Unit(benchmark::kMicrosecond);  // 30 s of play

constexpr int kPhoneWidth = 540, kPhoneHeight = 960;  // window pixels: the phone portrait the game is laid out for

// The window's draw of the same scene; the engine steps outside the counted part.
void BM_WindowDraw(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("GALLIUM_DRIVER", "softpipe", 1);
  std::string error;
  auto window = platform::SdlWindow::Open("Nibblewick bench", kPhoneWidth, kPhoneHeight, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    SteadyGame game;
    window->SyncScreenSize(game.Engine());
    platform::GlRenderer renderer(window->Dialect(), platform::TextRasteriser::AssetFontFolder());
    if (!game.Start()) {
      state.SkipWithError("the termite level did not load");
      return;
    }
    const engine::Screen& screen = game.Engine().GetScreen();
    for (int i = 0; i < kWarmUpDraws; ++i) {
      game.Engine().Step(engine::FixedStepDriver::kDefaultStep);
      renderer.Draw(game.Engine(), {screen.width, screen.height});
    }
    AllocationTally tally;
    for (auto _ : state) {
      state.PauseTiming();
      game.Engine().Step(engine::FixedStepDriver::kDefaultStep);
      state.ResumeTiming();
      tally.Count([&] { renderer.Draw(game.Engine(), {screen.width, screen.height}); });
    }
    tally.Report(state);
  }
}
BENCHMARK(BM_WindowDraw)->Iterations(20)->Unit(benchmark::kMillisecond);  // softpipe is slow

}  // namespace
}  // namespace nibblewick
