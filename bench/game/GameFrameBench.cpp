// Frames per second and peak resident set of the whole game while it is played, as
// `nibblewick --headless --autoplay` plays it: the splash and loading scenes, the game scene with
// its screens, manager and bot, the mini-game's scene and logic, the services and the SQLite store
// in a data dir of its own. Each mini-game is measured at 10, 100 and 1000 creatures, three runs
// each, every run in a child process of its own so that the peaks do not mix.
//
// The save makes the mini-game the next level with its number track bought up to the swarm size.
// The bot plays as it does in a headless run: it buys upgrades, taps a fly now and then and taps
// the next-level button of the level-complete panel. While that panel is up the save is written
// again as before the first level, so the next level is the same mini-game with the same swarm
// bought. Only the frames of a level in play are timed, not those of the start-up, the loading
// screen or the level-complete panel; whole levels are played until enough frames were timed.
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
#include <thread>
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
#include "games/flies/FlyBehaviour.h"
#include "games/mosquito/Mosquito.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "games/termite/TermiteView.h"
#include "persistence/DataManager.h"
#include "platform/OpenPreferencesStore.h"
#include "scenes/BootScenes.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick {
namespace {

using Clock = std::chrono::steady_clock;

// Levels are played until at least this many frames of play were timed (3 min of game time at
// the headless step) ...
constexpr std::int64_t kLeastTimedFrames = 10800;
// ... or until this many frames in all (2 h of game time), in the middle of a level if need be.
constexpr std::int64_t kMostFrames = std::int64_t{60} * 60 * 60 * 2;
// Wall-clock time allowed for the splash and loading scenes, which wait for the services.
constexpr auto kMostBootTime = std::chrono::seconds(60);
// As in a headless run, each start-up frame yields this long to the services' outside work.
constexpr auto kStartUpFrameYield = std::chrono::milliseconds(1);
constexpr std::array kCreatureCounts{10, 100, 1000};
// Runs of each configuration, each in a child process of its own. With one seed and a fixed step
// they play the same frames, so their spread is the machine's; the median is reported.
constexpr std::size_t kRunsPerConfiguration = 3;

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
  std::int64_t timedFrames = 0;  // frames of a level in play
  double microsecondsPerFrame = 0;
  int levelsCompleted = 0;
  std::size_t mostCreaturesOut = 0;  // at the end of a level (the bot may buy more than the save)
  double peakResidentMiB = 0;
};

// The save of a player who bought the swarm of `creatures` in the mini-game at `levelIndex` of the
// play order and has that level to play next.
void StoreSwarmSave(int levelIndex, GamePredefineData numberTrack, int creatures) {
  DataManager::SetInt("level_index", levelIndex);
  bench::SetSwarmSize(numberTrack, creatures);
  numberTrack.Store();
}

void StoreFirstSave(std::vector<GameDataWrapper>& authored, const Configuration& config) {
  std::stable_sort(authored.begin(), authored.end(),
                   [](const GameDataWrapper& a, const GameDataWrapper& b) { return a.gameOrder < b.gameOrder; });
  for (std::size_t index = 0; index < authored.size(); ++index) {
    if (authored[index].gameType == config.game->type)
      StoreSwarmSave(static_cast<int>(index), authored[index].numberData, config.creatures);
  }
}

// While the level-complete panel is up: the level just completed comes next once more.
void StoreReplaySave(const GameManager& manager, const Configuration& config) {
  const GameInfo& completed = *manager.currentGameInfo();
  StoreSwarmSave(static_cast<int>(&completed - manager.gameInfos.data()), completed.gameDataWrapper->numberData,
                 config.creatures);
}

// One frame of the headless loop.
void Frame(engine::Engine& engine) {
  engine.Step(engine::FixedStepDriver::kDefaultStep);
  ServicePlatform::Current().Poll();
  analytics::AnalyticsServices::Current().Poll();
}

// The running level's logic once loaded, until the load of the next; null before and while loading.
const BaseGameLogic* LoadedLevel() {
  const GameManager* manager = GameManager::Instance();
  return manager == nullptr || manager->IsLoading() ? nullptr : manager->gameLogic();
}

bool LevelInPlay() {
  const BaseGameLogic* level = LoadedLevel();
  return level != nullptr && !level->isGameOver;
}

// Through the start-up scenes to the first frame of the saved level; false when it never comes.
bool BootToLevel(engine::Engine& engine) {
  const auto giveUpAt = Clock::now() + kMostBootTime;
  while (LoadedLevel() == nullptr) {
    if (Clock::now() >= giveUpAt) return false;
    Frame(engine);
    std::this_thread::sleep_for(kStartUpFrameYield);
  }
  return true;
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Levels of the configured mini-game, one after the other, timing the frames of play.
Measurement PlayLevels(engine::Engine& engine, const Configuration& config) {
  Measurement measured;
  Clock::duration timed{};
  while (engine.Time().frameCount < kMostFrames) {
    if (!LevelInPlay()) {
      Frame(engine);
      continue;
    }
    const auto start = Clock::now();
    Frame(engine);
    timed += Clock::now() - start;
    ++measured.timedFrames;
    if (LevelInPlay()) continue;
    ++measured.levelsCompleted;
    measured.mostCreaturesOut = std::max(measured.mostCreaturesOut, config.game->creaturesOut(engine));
    if (measured.timedFrames >= kLeastTimedFrames) break;
    StoreReplaySave(*GameManager::Instance(), config);
  }
  if (measured.levelsCompleted == 0) measured.mostCreaturesOut = config.game->creaturesOut(engine);
  measured.ok = measured.timedFrames > 0;
  measured.microsecondsPerFrame = std::chrono::duration<double, std::micro>(timed).count() /
                                  static_cast<double>(std::max<std::int64_t>(measured.timedFrames, 1));
  return measured;
}

// In the child process: the game from its start-up to the end of the last measured level.
Measurement Run(const Configuration& config, const std::filesystem::path& dataDir) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.dataDir = dataDir.string();
  if (!app::InstallServices(options)) return {};
  std::vector<GameDataWrapper> authored = LoadGameDataFolder(bench::AuthoredDataFolder());
  DataManager::InstallStore(platform::OpenPreferencesStore(dataDir));
  StoreFirstSave(authored, config);
  std::vector<std::shared_ptr<GameDataWrapper>> published;
  published.reserve(authored.size());
  for (GameDataWrapper& data : authored) published.push_back(std::make_shared<GameDataWrapper>(std::move(data)));

  engine::Engine engine(1);
  app::AttachAnalyticsBackend(engine);
  scenes::RegisterBootScenes(engine.Scenes(), std::move(published));
  scenes::RegisterGameScenes(engine.Scenes(), options.autoplay);
  engine.Scenes().LoadScene(scenes::kSplashSceneIndex);
  if (!BootToLevel(engine)) return {};
  Measurement measured = PlayLevels(engine, config);
  measured.peakResidentMiB = PeakResidentMiB();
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

// The median run by time per frame, with the frame rates of the fastest and the slowest run and
// the highest peak; nullopt when a run failed.
struct Summary {
  Measurement median;
  double slowestFramesPerSecond = 0;
  double fastestFramesPerSecond = 0;
  double highestPeakResidentMiB = 0;
};

std::optional<Summary> Measure(const Configuration& config) {
  std::vector<Measurement> runs;
  for (std::size_t run = 0; run < kRunsPerConfiguration; ++run) {
    runs.push_back(RunInChild(config));
    if (!runs.back().ok) return std::nullopt;
  }
  std::sort(runs.begin(), runs.end(),
            [](const Measurement& a, const Measurement& b) { return a.microsecondsPerFrame < b.microsecondsPerFrame; });
  Summary summary;
  summary.median = runs[runs.size() / 2];
  summary.fastestFramesPerSecond = 1e6 / runs.front().microsecondsPerFrame;
  summary.slowestFramesPerSecond = 1e6 / runs.back().microsecondsPerFrame;
  for (const Measurement& run : runs)
    summary.highestPeakResidentMiB = std::max(summary.highestPeakResidentMiB, run.peakResidentMiB);
  return summary;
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
  std::printf("%-9s %9s %5s %6s %7s %9s %15s %9s %13s\n", "mini-game", "creatures", "out", "levels", "frames",
              "frames/s", "(runs' range)", "µs/frame", "peak RSS MiB");
  bool allRan = true;
  for (const Configuration& config : *configs) {
    const std::optional<Summary> summary = Measure(config);
    if (!summary) {
      std::printf("%-9s %9d   no level came into play\n", config.game->name.data(), config.creatures);
      allRan = false;
      continue;
    }
    const Measurement& median = summary->median;
    std::printf("%-9s %9d %5zu %6d %7lld %9.0f %7.0f-%-7.0f %9.1f %13.1f\n", config.game->name.data(), config.creatures,
                median.mostCreaturesOut, median.levelsCompleted, static_cast<long long>(median.timedFrames),
                1e6 / median.microsecondsPerFrame, summary->slowestFramesPerSecond, summary->fastestFramesPerSecond,
                median.microsecondsPerFrame, summary->highestPeakResidentMiB);
    std::fflush(stdout);
  }
  return allRan ? 0 : 1;
}
