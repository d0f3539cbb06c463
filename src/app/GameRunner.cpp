// GameRunner.cpp: the main loop of the executable.
#include "app/GameRunner.h"

#include "BuildInfo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/services/AnalyticsServices.h"
#include "app/AssetDir.h"
#include "app/KillDrillStore.h"
#include "app/RunReport.h"
#include "app/ServiceWiring.h"
#include "config/ServicePlatform.h"
#include "core/CrashReporter.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/SaveImport.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/CallbackFailure.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "platform/DataDirLock.h"
#include "platform/OpenPreferencesStore.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SdlAudioDevice.h"
#include "platform/window/SdlClipboard.h"
#include "platform/window/SdlHaptics.h"
#include "platform/window/SdlWindow.h"
#include "scenes/BootScenes.h"
#include "scenes/SceneRegistry.h"
#include "ui/QuitPrompt.h"

namespace nibblewick::app {
namespace {

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) { stopRequested = true; }

// NOTE: a data dir that exists but cannot be written (read-only media) is played from: the
// store reads the save and goes on in memory, the log goes to the console only.
bool PrepareDataDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(dir) / "logs", ec);
  if (ec && !std::filesystem::is_directory(dir)) {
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

// Levels completed since the game manager first appeared (after the splash and loading
// scenes): the stored level number only grows, one per completion.
int CompletedLevels() {
  static std::optional<int> startLevel;
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return 0;
  if (!startLevel) startLevel = manager->levelNum().Value();
  return manager->levelNum().Value() - *startLevel;
}

// The game manager came up (after the splash and loading scenes) with no mini-game to play: the
// loop would run for ever; the errors logged before say what is missing.
bool NothingToPlay() {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->gameInfos.empty();
}

bool LimitReached(const Options& options, const engine::GameTime& time) {
  if (NothingToPlay()) return true;
  if (options.frames && time.frameCount >= *options.frames) return true;
  if (options.seconds && time.unscaledTime + 1e-4 >= *options.seconds) return true;
  if (options.levels && CompletedLevels() >= *options.levels) return true;
  return stopRequested;
}

// Start-up waits on work outside the frame loop (the platform's dependency check on its worker
// thread, the remote-config transfer) while a headless frame takes microseconds: until a level is
// in play each frame yields this long, or a busy machine could spend a frame budget before that
// work ever ran.
constexpr auto kStartUpFrameYield = std::chrono::milliseconds(1);

bool StartingUp() {
  const GameManager* manager = GameManager::Instance();
  return manager == nullptr || manager->gameLogic() == nullptr;
}

// The hosted-service clients move their network transfers on once per frame.
void PollServices() {
  ServicePlatform::Current().Poll();
  analytics::AnalyticsServices::Current().Poll();
}

// [SECTION] Window front end

constexpr float kLongestFrame = 0.1f;  // seconds; a longer stall (a drag of the window) is not replayed
// At most 60 frames a second, also where swaps do not wait for the display (Xvfb, offscreen).
constexpr auto kFrameBudget = std::chrono::microseconds(16667);

// The window and its renderer; the renderer goes first, while its GL context still exists.
struct FrontEnd {
  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<platform::GlRenderer> renderer;
};

// Null after printing the one line that says why nothing can be shown.
std::unique_ptr<FrontEnd> OpenFrontEnd(const Options& options) {
  auto front = std::make_unique<FrontEnd>();
  std::string error;
  front->window = platform::SdlWindow::Open("Nibblewick", options.windowWidth, options.windowHeight, error);
  if (!front->window) {
    fmt::print(stderr, "nibblewick: no display ({}); to play without a window, try: nibblewick --headless --autoplay\n",
               error);
    return nullptr;
  }
  try {
    front->renderer =
        std::make_unique<platform::GlRenderer>(front->window->Dialect(), platform::GlTextCache::FindDefaultFont());
  } catch (const engine::Error& e) {
    fmt::print(stderr, "nibblewick: cannot draw in the window ({}); try: nibblewick --headless --autoplay\n", e.what());
    return nullptr;
  }
  return front;
}

// Real devices go in before the first scene loads, so no source starts on the null ones.
void InstallDevices(engine::Engine& engine, const FrontEnd& front) {
  front.window->SyncScreenSize(engine);
  engine.SetAudioDevice(platform::SdlAudioDevice::Open(engine.Time()));
  engine.SetHaptics(std::make_unique<platform::SdlHaptics>());
  engine.SetClipboard(std::make_unique<platform::SdlClipboard>());
}

int WriteScreenshot(const Options& options, const engine::Engine& engine) {
  const engine::Screen& screen = engine.GetScreen();
  if (!platform::Screenshot::FromFramebuffer(screen.width, screen.height).WritePng(options.screenshotPath)) {
    fmt::print(stderr, "nibblewick: cannot write the screenshot {}\n", options.screenshotPath);
    return 2;
  }
  engine::Log::Info(
      fmt::format("screenshot of frame {} written to {}", options.screenshotFrame, options.screenshotPath));
  return 0;
}

// The manager's debug actions, for developers only (--dev).
void HandleDeveloperKey(int key) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr || manager->IsLoading()) return;
  if (key == 'c') manager->AddCoin();
  if (key == 'n') manager->NextGame();
}

// Real frame times drive the engine; returns the exit code.
int RunWindowed(const Options& options, engine::Engine& engine, FrontEnd& front) {
  QuitPrompt quitPrompt([] { stopRequested = true; });
  front.window->SetKeyHandler([&](int key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
      quitPrompt.OnBackPressed(engine);
    } else if (options.dev) {
      HandleDeveloperKey(key);
    }
  });
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  std::int64_t drawn = 0;
  Clock::duration busy{};  // time spent on frames, without the pacing sleeps
  while (!LimitReached(options, engine.Time())) {
    const auto frameStart = Clock::now();
    const float dt = std::min(std::chrono::duration<float>(frameStart - last).count(), kLongestFrame);
    last = frameStart;
    if (!front.window->PumpEvents(engine)) break;
    engine.Step(dt);
    PollServices();
    front.renderer->Draw(engine, engine.GetScreen().width, engine.GetScreen().height);
    ++drawn;
    if (!options.screenshotPath.empty() && drawn == options.screenshotFrame) return WriteScreenshot(options, engine);
    front.window->Present();
    busy += Clock::now() - frameStart;
    std::this_thread::sleep_until(frameStart + kFrameBudget);
  }
  if (drawn > 0) {
    engine::Log::Info(
        fmt::format("{} frames drawn, {:.2f} ms of work per frame", drawn,
                    std::chrono::duration<double, std::milli>(busy).count() / static_cast<double>(drawn)));
  }
  if (!options.screenshotPath.empty()) {
    fmt::print(stderr, "nibblewick: no screenshot written: the game stopped before frame {}\n",
               options.screenshotFrame);
    return 2;
  }
  return 0;
}

}  // namespace

int RunGame(const Options& options) {
  engine::Log::SetLevel(options.logLevel);
  engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>());
  engine::SetFailureReporter([](const std::string& message) { CrashReporter::RecordException(message); });
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  // A closed console (the output piped into `head`) must not end the game.
  std::signal(SIGPIPE, SIG_IGN);

  // The window comes first: a run that cannot show one leaves no data dir behind.
  std::string assetsError;
  const std::optional<std::filesystem::path> assets = ResolveAssetDir(options.assetsDir, assetsError);
  if (!assets) {
    fmt::print(stderr, "nibblewick: {}\n", assetsError);
    return 2;
  }
  std::unique_ptr<FrontEnd> front;
  if (!options.headless && !(front = OpenFrontEnd(options))) return 2;
  if (!PrepareDataDir(options.dataDir)) return 2;
  std::string lockError;
  const std::unique_ptr<platform::DataDirLock> lock = platform::DataDirLock::Acquire(options.dataDir, lockError);
  if (!lock) {
    fmt::print(stderr, "nibblewick: {}\n", lockError);
    return 2;
  }
  InstallFileLog(options);
  if (!InstallServices(options)) return 2;
  auto authored = LoadGameData(*assets);
  if (!authored) return 2;
  DataManager::InstallStore(KillDrillStore::WrapIfRequested(platform::OpenPreferencesStore(options.dataDir)));
  SaveImport::SetBackupFolder(std::filesystem::path(options.dataDir) / SaveImport::kBackupFolderName);
  const std::uint64_t seed = ChooseSeed(options);
  engine::Engine engine(seed);
  engine.SetSafeInsets({static_cast<float>(options.safeAreaTop), static_cast<float>(options.safeAreaBottom)});
  if (front) InstallDevices(engine, *front);
  AttachAnalyticsBackend(engine);
  scenes::RegisterBootScenes(engine.Scenes(), std::move(*authored));
  scenes::RegisterGameScenes(engine.Scenes(), options.autoplay);
  engine.Scenes().LoadScene(scenes::kSplashSceneIndex);
  engine::Log::Info(fmt::format("nibblewick {} started, seed {}, data dir {}, assets from {}", NIBBLEWICK_VERSION, seed,
                                options.dataDir, assets->string()));

  int exitCode = 0;
  if (front) {
    exitCode = RunWindowed(options, engine, *front);
  } else {
    RunReport report(stdout);
    while (!LimitReached(options, engine.Time())) {
      engine.Step(engine::FixedStepDriver::kDefaultStep);
      PollServices();
      report.AfterFrame(engine.Time());
      if (StartingUp()) std::this_thread::sleep_for(kStartUpFrameYield);
    }
    report.Finish();
  }
  if (NothingToPlay()) {
    fmt::print(stderr, "nibblewick: broken game data: no mini-game can be played from {}\n",
               (*assets / "data").string());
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
