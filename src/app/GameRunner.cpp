// GameRunner.cpp: the desktop host: the process's signals and console log, the window front end
// (or none headless), and the loops that drive the session's frames.
#include "app/GameRunner.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "app/AssetDir.h"
#include "app/DesktopFrontEnd.h"
#include "app/GameLoop.h"
#include "app/GameSession.h"
#include "app/RunLimits.h"
#include "app/RunReport.h"
#include "app/ServiceWiring.h"
#include "core/CrashReporter.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/CallbackFailure.h"
#include "engine/flow/FixedStepDriver.h"
#include "platform/text/TextRasteriser.h"

namespace nibblewick::app {
namespace {

extern "C" void OnStopSignal(int) { RequestStop(); }

// At most 60 frames a second, also where swaps do not wait for the display (Xvfb, offscreen).
constexpr auto kFrameBudget = std::chrono::microseconds(16667);

// Start-up waits on work outside the frame loop (the platform's dependency check on its worker
// thread, the remote-config transfer) while a headless frame takes microseconds: until a level is
// in play each frame yields this long, or a busy machine could spend a frame budget before that
// work ever ran.
constexpr auto kStartUpFrameYield = std::chrono::milliseconds(1);

bool StartingUp() {
  const GameManager* manager = GameManager::Instance();
  return manager == nullptr || manager->gameLogic() == nullptr;
}

// Null after printing the one line that says why nothing can be shown.
std::unique_ptr<engine::FrontEnd> OpenWindow(const Options& options) {
  const platform::WindowRequest request{
      "Nibblewick",
      options.windowWidth,
      options.windowHeight,
      {static_cast<float>(options.safeAreaTop), static_cast<float>(options.safeAreaBottom)},
      (std::filesystem::path(options.assetsDir) / "fonts").string()};
  std::string error;
  auto front = OpenDesktopFrontEnd(request, error);
  if (!front) {
    fmt::print(stderr, "nibblewick: {}; to play without a window, try: {}\n", error, HeadlessCommandHint());
  }
  return front;
}

// Real frame times drive the engine, one frame per display refresh at most; returns the exit code.
int RunWindowed(const Options& options, engine::Engine& engine, engine::FrontEnd& front) {
  GameLoop loop(options, engine, front);
  while (true) {
    const auto frameStart = std::chrono::steady_clock::now();
    if (!loop.Frame()) break;
    std::this_thread::sleep_until(frameStart + kFrameBudget);
  }
  return loop.Finish();
}

// A fixed step as fast as the machine goes, with the report of what was played.
int RunHeadless(const Options& options, engine::Engine& engine) {
  RunReport report(stdout);
  while (!LimitReached(options, engine.Time())) {
    engine.Step(engine::FixedStepDriver::kDefaultStep);
    PollServices();
    report.AfterFrame(engine.Time());
    if (StartingUp()) std::this_thread::sleep_for(kStartUpFrameYield);
  }
  report.Finish();
  return 0;
}

}  // namespace

int RunGame(const Options& options) {
  // The file keeps the info lines whatever the terminal shows.
  engine::Log::SetLevel(std::min(options.logLevel, engine::LogLevel::Info));
  engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>(options.logLevel));
  engine::SetFailureReporter([](const std::string& message) { CrashReporter::RecordException(message); });
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  // A closed console (the output piped into `head`) must not end the game.
  std::signal(SIGPIPE, SIG_IGN);

  // The fonts of the window come from the same folder as the game data.
  Options resolved = options;
  std::string assetsError;
  const std::optional<std::filesystem::path> assets = ResolveAssetDir(options.assetsDir, assetsError);
  if (!assets) {
    fmt::print(stderr, "nibblewick: {}\n", assetsError);
    return 2;
  }
  resolved.assetsDir = assets->string();
  // The window comes first: a run that cannot show one leaves no data dir behind.
  std::unique_ptr<engine::FrontEnd> front;
  if (!resolved.headless && !(front = OpenWindow(resolved))) return 2;
  const std::unique_ptr<GameSession> session = GameSession::Start(resolved, front.get());
  if (!session) return 2;
  const int exitCode =
      front ? RunWindowed(options, session->Engine(), *front) : RunHeadless(options, session->Engine());
  return session->Stop(exitCode);
}

}  // namespace nibblewick::app
