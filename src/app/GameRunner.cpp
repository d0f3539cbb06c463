// GameRunner.cpp: the main loop of the executable.
#include "app/GameRunner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/FixedStepDriver.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"
#include "platform/OpenPreferencesStore.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick::app {
namespace {

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) { stopRequested = true; }

bool PrepareDataDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(dir) / "logs", ec);
  if (ec) {
    fmt::print(stderr, "nibblewick: cannot create data dir {}: {}\n", dir, ec.message());
    return false;
  }
  return true;
}

void InstallLogSinks(const Options& options) {
  engine::Log::SetLevel(options.logLevel);
  engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>());
  const std::string path = (std::filesystem::path(options.dataDir) / "logs" / "nibblewick.log").string();
  try {
    engine::Log::AddSink(std::make_shared<engine::FileLogSink>(path));
  } catch (const engine::Error& e) {
    engine::Log::Warning(fmt::format("{}; logging to the console only", e.what()));
  }
}

// Publishes the working copies of the authored game data (the loading scene's job once it exists).
bool LoadGameData() {
  const std::string folder = std::string(NIBBLEWICK_ASSET_DIR) + "/data";
  try {
    auto& copies = StaticData::gameDataWrappers();
    copies.clear();
    for (GameDataWrapper& d : LoadGameDataFolder(folder)) copies.push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    return true;
  } catch (const engine::Error& e) {
    fmt::print(stderr, "nibblewick: broken game data: {}\n", e.what());
    return false;
  }
}

std::uint64_t ChooseSeed(const Options& options) {
  if (options.seed) return *options.seed;
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// Levels completed since start: the stored level number only grows, one per completion.
int CompletedLevels(int startLevel) {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->levelNum().Value() - startLevel : 0;
}

bool LimitReached(const Options& options, const engine::GameTime& time, int startLevel) {
  if (options.frames && time.frameCount >= *options.frames) return true;
  if (options.seconds && time.unscaledTime + 1e-4 >= *options.seconds) return true;
  if (options.levels && CompletedLevels(startLevel) >= *options.levels) return true;
  return stopRequested;
}

}  // namespace

int RunGame(const Options& options) {
  if (!PrepareDataDir(options.dataDir)) return 2;
  InstallLogSinks(options);
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  if (!LoadGameData()) return 2;
  DataManager::InstallStore(platform::OpenPreferencesStore(options.dataDir));
  const std::uint64_t seed = ChooseSeed(options);
  engine::Engine engine(seed);
  scenes::RegisterGameScenes(engine.Scenes(), options.autoplay);
  engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
  const int startLevel = GameManager::Instance() != nullptr ? GameManager::Instance()->levelNum().Value() : 0;
  engine::Log::Info(fmt::format("nibblewick {} started, seed {}, data dir {}", NIBBLEWICK_VERSION, seed, options.dataDir));

  constexpr float step = engine::FixedStepDriver::kDefaultStep;
  if (options.headless) {
    while (!LimitReached(options, engine.Time(), startLevel)) engine.Step(step);
  } else {
    engine::Log::Info("no window front end yet: running the game loop without a window in real time");
    auto next = std::chrono::steady_clock::now();
    while (!LimitReached(options, engine.Time(), startLevel)) {
      engine.Step(step);
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  // Leaving is a pause the game never returns from: everything saves as it does on pause.
  engine.SetApplicationPaused(true);
  DataManager::Save();
  engine::Log::Info(fmt::format("stopped after {} frames ({:.2f} s of game time)", engine.Time().frameCount,
                                engine.Time().time));
  return 0;
}

}  // namespace nibblewick::app
