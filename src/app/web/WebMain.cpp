// WebMain.cpp: main() of the web build. Reads the page address's query, opens the canvas front
// end with the browser's backends, starts the game and hands its frames to the browser's main
// loop (one GameLoop::Frame per animation frame). Whatever stops the game ends in a sentence on
// the page.
#include <cstdio>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include "app/GameLoop.h"
#include "app/GameSession.h"
#include "app/web/BrowserInstallId.h"
#include "app/web/GameStatus.h"
#include "app/web/WebBackends.h"
#include "app/web/WebQuery.h"
#include "core/CrashReporter.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/CallbackFailure.h"
#include "platform/web/WebCanvasFrontEnd.h"
#include "platform/web/WebPage.h"

namespace nibblewick::app {
namespace {

constexpr int kStatusEveryFrames = 10;  // the status hook is at most 1/6 s old at 60 frames a second
// The game's files live in the page's memory file system; the save itself is in the browser's
// storage, through the web store.
constexpr const char* kDataDir = "/nibblewick";

// Everything the page keeps for the game between animation frames; made once, never freed: the
// page ends with the process.
struct WebGame {
  Options options;
  std::unique_ptr<platform::WebCanvasFrontEnd> front;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<GameLoop> loop;
  std::string installId;       // kept in the browser's storage across loads
  double firstPlayableMs = 0;  // since the start of the page's load; 0 until the first level is drawn
};

void PublishStatus(WebGame& game) {
  const PageState page{game.front->PixelRatio(), game.front->IsContextLost(), game.installId, game.firstPlayableMs};
  platform::web_page::PublishStatus(GameStatusJson(game.session->Engine(), page));
}

// The first frame with a level in play: the loading message goes and the time it took is logged.
void OnFirstPlayableFrame(WebGame& game) {
  game.firstPlayableMs = emscripten_get_now();
  platform::web_page::HideError();
  engine::Log::Info(fmt::format("first level playable {:.0f} ms after the page began to load", game.firstPlayableMs));
}

void RunFrame(WebGame& game);

// An error no part of the game caught ends the game with a sentence, not a page that stops moving.
void StopOnError(const std::exception& e) {
  emscripten_cancel_main_loop();
  engine::Log::Error(fmt::format("the game stopped on an error: {}", e.what()));
  platform::web_page::Stop(
      fmt::format("Nibblewick stopped on an error ({}). Reload the page to play on; everything up to "
                  "your last action is saved.",
                  e.what()));
}

void Frame(void* arg) {
  try {
    RunFrame(*static_cast<WebGame*>(arg));
  } catch (const std::exception& e) {
    StopOnError(e);
  }
}

void RunFrame(WebGame& game) {
  const bool goOn = game.loop->Frame();
  engine::Engine& engine = game.session->Engine();
  if (game.firstPlayableMs == 0 && IsLevelInPlay()) OnFirstPlayableFrame(game);
  if (engine.Time().frameCount % kStatusEveryFrames == 0 || !goOn) PublishStatus(game);
  if (goOn) return;
  emscripten_cancel_main_loop();
  const int exitCode = game.session->Stop(game.loop->Finish());
  platform::web_page::Stop(exitCode == 0
                               ? "You left Nibblewick; your progress is saved. Reload the page to play again."
                               : "Nibblewick stopped; the browser console says why. Reload the page to try again.");
}

int Run() {
  engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>());
  engine::SetFailureReporter([](const std::string& message) { CrashReporter::RecordException(message); });
  const std::string address = emscripten_run_script_string("window.location.search");
  const WebQueryResult parsed = ParseWebQuery(address);
  if (!parsed.query) {
    platform::web_page::Stop(parsed.error);
    return 2;
  }
  for (const std::string& key : parsed.query->ignoredKeys)
    engine::Log::Info(fmt::format("the address's \"{}\" means nothing to the game; left alone", key));

  std::string error;
  auto front = platform::WebCanvasFrontEnd::Open(MakeWebBackends(), error);
  if (!front) {
    platform::web_page::Stop(fmt::format("Nibblewick cannot draw on this page: {}.", error));
    return 2;
  }
  if (parsed.query->benchFrames) {
    platform::web_page::Stop(
        "This is the game's page; the frame benchmark is bench.html, with the same address query.");
    return 2;
  }

  auto* game = new WebGame{};  // NOLINT(cppcoreguidelines-owning-memory): lives as long as the page
  game->options.dataDir = kDataDir;
  game->options.seed = parsed.query->seed;
  game->options.autoplay = parsed.query->autoplay;
  game->front = std::move(front);
  RestoreInstallId(kDataDir);
  game->session = GameSession::Start(game->options, game->front.get());
  if (!game->session) {
    platform::web_page::Stop("Nibblewick could not start; the browser console says why. Reload the page to try again.");
    return 2;
  }
  game->installId = KeepInstallId(kDataDir);
  game->loop = std::make_unique<GameLoop>(game->options, game->session->Engine(), *game->front);
  // 0 frames a second: the browser's own refresh drives the frames.
  emscripten_set_main_loop_arg(Frame, game, 0, false);
  return 0;
}

}  // namespace
}  // namespace nibblewick::app

int main() {
  try {
    return nibblewick::app::Run();
  } catch (const std::exception& e) {
    nibblewick::app::StopOnError(e);
    return 2;
  }
}
