// GameSession.cpp: the start-up and shut-down of one run, shared by every host.
#include "app/GameSession.h"

#include "BuildInfo.h"

#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/services/AnalyticsServices.h"
#include "app/AssetDir.h"
#include "app/KillDrillStore.h"
#include "app/PlatformServices.h"
#include "app/RunLimits.h"
#include "app/ServiceWiring.h"
#include "config/ServicePlatform.h"
#include "core/CrashReporter.h"
#include "core/GameDataJson.h"
#include "core/NumberNotation.h"
#include "core/SaveImport.h"
#include "engine/Engine.h"
#include "engine/devices/WallClock.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/CallbackFailure.h"
#include "engine/frontend/FrontEnd.h"
#include "persistence/DataManager.h"
#include "platform/DataDirLock.h"
#include "scenes/BootScenes.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick::app {

struct GameSession::State {
  std::filesystem::path assets;  // the game data's folder in use
  std::unique_ptr<platform::DataDirLock> lock;
  std::unique_ptr<engine::Engine> engine;
};

namespace {

// NOTE: a data dir that exists but cannot be written (read-only media) is played from: the
// store reads the save and goes on in memory, the log goes to the console only.
bool PrepareDataDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(dir) / "logs", ec);
  std::error_code notADirectory;  // a link loop in the path: not a folder, and no throw
  if (ec && !std::filesystem::is_directory(dir, notADirectory)) {
    fmt::print(stderr, "nibblewick: cannot create data dir {}: {}\n", dir, ec.message());
    return false;
  }
  return true;
}

void InstallFileLog(const Options& options) {
  const std::string path = (std::filesystem::path(options.dataDir) / "logs" / "nibblewick.log").string();
  try {
    engine::Log::AddSink(std::make_shared<engine::FileLogSink>(path));
  } catch (const engine::Error& e) {
    engine::Log::Warning(fmt::format("{}; logging to the console only", e.what()));
  }
}

// The authored game data, for the loading scene to copy; empty after printing why it is broken.
std::optional<std::vector<std::shared_ptr<GameDataWrapper>>> LoadGameData(const std::filesystem::path& assets) {
  const std::string folder = (assets / "data").string();
  try {
    std::vector<std::shared_ptr<GameDataWrapper>> authored;
    for (GameDataWrapper& d : LoadGameDataFolder(folder))
      authored.push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    return authored;
  } catch (const engine::Error& e) {
    fmt::print(stderr, "nibblewick: broken game data: {}\n", e.what());
    return std::nullopt;
  }
}

std::uint64_t ChooseSeed(const Options& options) {
  if (options.seed) return *options.seed;
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// Real devices go in before the first scene loads, so no source starts on the null ones.
void InstallDevices(engine::Engine& engine, engine::FrontEnd& front) {
  const engine::DrawableSize size = front.Drawable();
  if (size.width > 0 && size.height > 0) engine.SetScreenSize(size.width, size.height);
  engine.SetAudioDevice(front.OpenAudio(engine.Time()));
  engine.SetHaptics(front.OpenHaptics());
  // Time away from play exists only where a player can leave; a headless run keeps the still clock.
  engine.SetWallClock(std::make_unique<engine::SystemWallClock>());
  engine.SetClipboard(front.OpenClipboard());
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Start(const Options& options, engine::FrontEnd* front) {
  std::string assetsError;
  std::optional<std::filesystem::path> assets = ResolveAssetDir(options.assetsDir, assetsError);
  if (!assets) {
    fmt::print(stderr, "nibblewick: {}\n", assetsError);
    return nullptr;
  }
  if (!PrepareDataDir(options.dataDir)) return nullptr;
  auto state = std::make_unique<State>();
  state->assets = *assets;
  std::string lockError;
  state->lock = platform::DataDirLock::Acquire(options.dataDir, lockError);
  if (!state->lock) {
    fmt::print(stderr, "nibblewick: {}\n", lockError);
    return nullptr;
  }
  InstallFileLog(options);
  if (!InstallServices(options)) return nullptr;
  auto authored = LoadGameData(*assets);
  if (!authored) return nullptr;
  DataManager::InstallStore(KillDrillStore::WrapIfRequested(OpenGameStore(options.dataDir)));
  NumberNotation::ApplyStored();  // before the first screen writes an amount
  SaveImport::SetBackupFolder(std::filesystem::path(options.dataDir) / SaveImport::kBackupFolderName);
  const std::uint64_t seed = ChooseSeed(options);
  state->engine = std::make_unique<engine::Engine>(seed);
  engine::Engine& engine = *state->engine;
  engine.SetSafeInsets(front != nullptr ? front->SafeArea()
                                        : engine::SafeInsets{static_cast<float>(options.safeAreaTop),
                                                             static_cast<float>(options.safeAreaBottom)});
  if (front != nullptr) InstallDevices(engine, *front);
  AttachAnalyticsBackend(engine);
  scenes::RegisterBootScenes(engine.Scenes(), std::move(*authored));
  scenes::RegisterGameScenes(engine.Scenes(), options.autoplay);
  engine.Scenes().LoadScene(scenes::kSplashSceneIndex);
  engine::Log::Info(fmt::format("nibblewick {} started, seed {}, data dir {}, assets from {}", NIBBLEWICK_VERSION, seed,
                                options.dataDir, assets->string()));
  return std::unique_ptr<GameSession>(new GameSession(std::move(state)));
}

GameSession::GameSession(std::unique_ptr<State> state) : state_(std::move(state)) {}

GameSession::~GameSession() = default;

engine::Engine& GameSession::Engine() { return *state_->engine; }

int GameSession::Stop(int exitCode) {
  engine::Engine& engine = *state_->engine;
  if (NothingToPlay()) {
    fmt::print(stderr, "nibblewick: broken game data: no mini-game can be played from {}\n",
               (state_->assets / "data").string());
    exitCode = 2;
  }
  // Leaving is a pause the game never returns from: everything saves as it does on pause.
  engine.SetApplicationPaused(true);
  DataManager::Save();
  // Events of the last frame (a level completed on it) would otherwise never reach the record.
  AnalyticsManager::DeliverQueuedEvents();
  analytics::AnalyticsServices::Install(nullptr);  // before the platform whose HTTP client it uses
  ServicePlatform::Install(nullptr);
  engine::Log::Info(
      fmt::format("stopped after {} frames ({:.2f} s of game time)", engine.Time().frameCount, engine.Time().time));
  return exitCode;
}

}  // namespace nibblewick::app
