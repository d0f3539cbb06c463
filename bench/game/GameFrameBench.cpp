// Frames per second and peak resident set of the whole game as `nibblewick --headless` runs it:
// the splash and loading scenes, the game scene with its screens and manager, the mini-game's
// scene and logic, the services and the SQLite store in a data dir of its own. Each mini-game is
// measured from a save that holds 10, 100 and 1000 creatures, each in a child process of its own
// so that the peaks do not mix. Nobody taps: the level plays on with the saved swarm.
//
// Usage: bench_game [termite|bug|mosquito|flies [creatures]]   (default: every mini-game at
// 10, 100 and 1000 creatures)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SwarmSetUp.h"
#include "analytics/services/AnalyticsServices.h"
#include "app/CommandLine.h"
#include "app/ServiceWiring.h"
#include "config/ServicePlatform.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/bug/Bug.h"
#include "games/bug/BugGameLogic.h"
#include "games/flies/FliesGameLogic.h"
#include "games/flies/FlyBehaviour.h"
#include "games/mosquito/Mosquito.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "games/termite/TermiteGameLogic.h"
#include "games/termite/TermiteView.h"
#include "persistence/DataManager.h"
#include "platform/OpenPreferencesStore.h"
#include "scenes/BootScenes.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMeasuredFrames = 3600;  // 60 s of game time at the headless step
// Game time allowed for the start-up and for the whole swarm to come out (the termites come one
// every 0.25 s, the flies one every 0.1 s).
constexpr std::int64_t kMostWarmUpFrames = std::int64_t{60} * 600;
// Wall-clock time allowed for the splash and loading scenes, which wait for the services.
constexpr auto kMostBootTime = std::chrono::seconds(60);
constexpr std::array kCreatureCounts{10, 100, 1000};

// The creatures of a mini-game in the loaded scenes, active or not, without the one inactive
// creature each scene keeps as the template its logic copies.
template <class Creature>
std::size_t CreaturesOut(const engine::Engine& engine) {
  return engine.FindObjectsOfType<Creature>(true).size() - 1;
}

struct MiniGame {
  std::string_view name;
  GameType type;
  std::size_t (*creaturesOut)(const engine::Engine&);
};

constexpr std::array kMiniGames{
    MiniGame{"termite", GameType::Termite_game, CreaturesOut<TermiteView>},
    MiniGame{"bug", GameType::Bug_game, CreaturesOut<Bug>},
    MiniGame{"mosquito", GameType::Mosquito_game, CreaturesOut<Mosquito>},
    MiniGame{"flies", GameType::FliesGame, CreaturesOut<FlyBehaviour>},
};

struct Configuration {
  const MiniGame* game;
  int creatures;
};

// What a child process sends back through its pipe; plain data.
struct Measurement {
  bool ok = false;
  double microsecondsPerFrame = 0;
  double peakResidentMiB = 0;
  bool levelComplete = false;  // at the end of the measured frames
};

// The save the run starts from: the mini-game as the current level of the cycle, its number
// track bought up to the swarm size.
void WriteSave(std::vector<GameDataWrapper>& authored, const Configuration& config) {
  std::stable_sort(authored.begin(), authored.end(),
                   [](const GameDataWrapper& a, const GameDataWrapper& b) { return a.gameOrder < b.gameOrder; });
  for (std::size_t index = 0; index < authored.size(); ++index) {
    GameDataWrapper& data = authored[index];
    if (data.gameType != config.game->type) continue;
    DataManager::SetInt("level_index", static_cast<int>(index));
    bench::SetSwarmSize(data.numberData, config.creatures);
    data.numberData.Store();
  }
}

// One frame of the headless loop.
void Frame(engine::Engine& engine) {
  engine.Step(engine::FixedStepDriver::kDefaultStep);
  ServicePlatform::Current().Poll();
  analytics::AnalyticsServices::Current().Poll();
}

bool LevelPlaying() {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr && !manager->IsLoading() && manager->gameLogic() != nullptr;
}

// Through the start-up scenes to the first frame of the saved level; false when it never comes.
bool BootToLevel(engine::Engine& engine) {
  const auto giveUpAt = Clock::now() + kMostBootTime;
  while (!LevelPlaying()) {
    if (Clock::now() >= giveUpAt || engine.Time().frameCount >= kMostWarmUpFrames) return false;
    Frame(engine);
  }
  return true;
}

bool WarmUp(engine::Engine& engine, const Configuration& config) {
  if (!BootToLevel(engine)) return false;
  while (config.game->creaturesOut(engine) < static_cast<std::size_t>(config.creatures)) {
    if (engine.Time().frameCount >= kMostWarmUpFrames) return false;
    Frame(engine);
  }
  return true;
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// In the child process: the game from its start-up to the end of the measured frames.
Measurement Run(const Configuration& config, const std::filesystem::path& dataDir) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  app::Options options;
  options.headless = true;
  options.dataDir = dataDir.string();
  if (!app::InstallServices(options)) return {};
  std::vector<GameDataWrapper> authored = LoadGameDataFolder(bench::AuthoredDataFolder());
  DataManager::InstallStore(platform::OpenPreferencesStore(dataDir));
  WriteSave(authored, config);
  std::vector<std::shared_ptr<GameDataWrapper>> published;
  published.reserve(authored.size());
  for (GameDataWrapper& data : authored) published.push_back(std::make_shared<GameDataWrapper>(std::move(data)));

  engine::Engine engine(1);
  app::AttachAnalyticsBackend(engine);
  scenes::RegisterBootScenes(engine.Scenes(), std::move(published));
  scenes::RegisterGameScenes(engine.Scenes(), false);
  engine.Scenes().LoadScene(scenes::kSplashSceneIndex);
  if (!WarmUp(engine, config)) return {};

  const auto start = Clock::now();
  for (std::int64_t frame = 0; frame < kMeasuredFrames; ++frame) Frame(engine);
  const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
  Measurement measured;
  measured.ok = true;
  measured.microsecondsPerFrame = spent.count() / static_cast<double>(kMeasuredFrames);
  measured.peakResidentMiB = PeakResidentMiB();
  measured.levelComplete = GameManager::Instance()->gameLogic()->isGameOver;
  return measured;
}

// Runs the configuration in a child process with a fresh data dir, removed afterwards.
Measurement RunInChild(const Configuration& config) {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                        ("nibblewick-bench-game-" + std::to_string(getpid()) + "-" +
                                         std::string(config.game->name) + "-" + std::to_string(config.creatures));
  std::filesystem::remove_all(dataDir);
  std::array<int, 2> channel{};
  if (pipe(channel.data()) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const Measurement measured = Run(config, dataDir);
    const bool sent = write(channel[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
    _exit(sent ? 0 : 1);  // no teardown: the process and its data dir go as a whole
  }
  close(channel[1]);
  Measurement measured;
  if (child < 0 || read(channel[0], &measured, sizeof measured) != static_cast<ssize_t>(sizeof measured)) measured = {};
  close(channel[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  std::filesystem::remove_all(dataDir);
  return measured;
}

std::optional<std::vector<Configuration>> ParseConfigurations(int argc, char** argv) {
  std::vector<Configuration> configs;
  const std::string_view wanted = argc > 1 ? argv[1] : "";
  std::vector<int> counts(kCreatureCounts.begin(), kCreatureCounts.end());
  if (argc > 2) {
    const std::string_view text = argv[2];
    int creatures = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), creatures);
    if (error != std::errc{} || end != text.data() + text.size() || creatures < 1) return std::nullopt;
    counts = {creatures};
  }
  if (argc > 3) return std::nullopt;
  for (const MiniGame& game : kMiniGames) {
    if (!wanted.empty() && wanted != game.name) continue;
    for (int creatures : counts) configs.push_back({&game, creatures});
  }
  if (configs.empty()) return std::nullopt;
  return configs;
}

}  // namespace
}  // namespace nibblewick

int main(int argc, char** argv) {
  using namespace nibblewick;
  const auto configs = ParseConfigurations(argc, argv);
  if (!configs) {
    std::fprintf(stderr, "usage: bench_game [termite|bug|mosquito|flies [creatures]]\n");
    return 2;
  }
  std::printf("%-9s %9s %9s %10s %13s  %s\n", "mini-game", "creatures", "frames/s", "µs/frame", "peak RSS MiB",
              "level at the end");
  bool allRan = true;
  for (const Configuration& config : *configs) {
    const Measurement measured = RunInChild(config);
    if (!measured.ok) {
      std::printf("%-9s %9d   did not reach the measured frames\n", config.game->name.data(), config.creatures);
      allRan = false;
      continue;
    }
    std::printf("%-9s %9d %9.0f %9.1f %13.1f  %s\n", config.game->name.data(), config.creatures,
                1e6 / measured.microsecondsPerFrame, measured.microsecondsPerFrame, measured.peakResidentMiB,
                measured.levelComplete ? "complete" : "playing");
    std::fflush(stdout);
  }
  return allRan ? 0 : 1;
}
