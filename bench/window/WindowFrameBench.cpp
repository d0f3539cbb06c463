// WindowFrameBench.cpp: frame time and heap allocations of the real game window in steady play
// of one mini-game with a given number of creatures. The game scene is loaded on an in-memory
// store, the wanted mini-game is reached through the manager's own level cycle, played for a
// while, then each measured frame is one Engine::Step of 1/60 s, the renderer's draw and the
// buffer swap, as the window's main loop does them (without its pacing sleep), until the frame's
// pixels are done.
// Usage: window_frames GAME CREATURES FRAMES WIDTHxHEIGHT [SHOT.png [TOP,BOTTOM]], GAME a member of
// GameType ("Termite_game"), SHOT a screenshot of the first measured frame, TOP,BOTTOM the pixels
// of safe-area insets (as the game's --safe-area); the video driver is the one SDL picks
// (SDL_VIDEODRIVER). Prints one
// tab-separated line: game, creatures in play, shapes drawn, median ms, p95 ms, allocations per frame,
// frames that allocated, whether a level ended while measuring (it should not), then where the
// frame goes: the medians of the step, of issuing the draw calls and of waiting for the pixels
// (swap and glFinish); the draw calls of a frame; a bare clear and swap at the same size and the
// frame as a multiple of it; and, from further frames that wait for the GL after each pass, the
// median end of the clear (with the UI's layout), of the world pass and of the UI pass, in ms
// from the start of the draw.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "HeapCounter.h"
#include "SteadyPlay.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/TextRasteriser.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick {
namespace {

struct Request {
  GameType game = GameType::Termite_game;
  int creatures = 0;
  int frames = 0;
  int width = 0, height = 0;  // window pixels
  std::string screenshot;     // PNG path; empty for none
  engine::SafeInsets insets;  // pixels
};

bool ParseInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

// "TOP,BOTTOM", both positive.
bool ParseInsets(std::string_view text, engine::SafeInsets& out) {
  const auto comma = text.find(',');
  int top = 0, bottom = 0;
  if (comma == std::string_view::npos || !ParseInt(text.substr(0, comma), top) ||
      !ParseInt(text.substr(comma + 1), bottom)) {
    return false;
  }
  out = {static_cast<float>(top), static_cast<float>(bottom)};
  return true;
}

std::optional<Request> Parse(int argc, char** argv) {
  if (argc < 5 || argc > 7) return std::nullopt;
  Request r;
  const auto game = ParseGameType(argv[1]);
  const std::string_view size = argv[4];
  const auto x = size.find('x');
  if (!game || x == std::string_view::npos || !ParseInt(argv[2], r.creatures) || !ParseInt(argv[3], r.frames) ||
      !ParseInt(size.substr(0, x), r.width) || !ParseInt(size.substr(x + 1), r.height)) {
    return std::nullopt;
  }
  r.game = *game;
  if (argc >= 6) r.screenshot = argv[5];
  if (argc == 7 && !ParseInsets(argv[6], r.insets)) return std::nullopt;
  return r;
}

struct Measurement {
  std::vector<double> milliseconds;        // one per frame
  std::vector<double> step, submit, wait;  // the frame's parts, milliseconds
  long allocations = 0;
  long allocatingFrames = 0;
  bool levelEnded = false;
  int drawCalls = 0;
  double clearSwapMs = 0;                        // median of a bare clear + swap
  double clearEnd = 0, worldEnd = 0, uiEnd = 0;  // medians, pass-timed frames
};

constexpr int kTimedPassFrames = 60;  // frames drawn again with a wait after each pass

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(const std::vector<double>& values) { return bench::Percentile(values, 0.5); }

// The least a frame can cost at this size: clearing and presenting it, until it is done.
double ClearAndSwap(platform::SdlWindow& window, int frames) {
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    glClearColor(0.8f, 0.87f, 0.91f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window.Present();
    glFinish();
    ms.push_back(Since(start));
  }
  return Median(ms);
}

// The passes one by one: each waits for the GL, so the split shows where the rasteriser's time goes.
void TimePasses(engine::Engine& engine, platform::GlRenderer& renderer, platform::SdlWindow& window, Measurement& m) {
  const engine::Screen& screen = engine.GetScreen();
  std::vector<double> clear, world, ui;
  renderer.TimePasses(true);
  for (int i = 0; i < kTimedPassFrames; ++i) {
    engine.Step(engine::FixedStepDriver::kDefaultStep);
    renderer.Draw(engine, {screen.width, screen.height});
    window.Present();
    glFinish();
    clear.push_back(renderer.LastFrame().clearMs);
    world.push_back(renderer.LastFrame().worldMs);
    ui.push_back(renderer.LastFrame().uiMs);
  }
  renderer.TimePasses(false);
  m.clearEnd = Median(clear);
  m.worldEnd = Median(world);
  m.uiEnd = Median(ui);
}

// Frames as the window's main loop makes them; the screenshot, when asked for, shows the first.
Measurement Measure(engine::Engine& engine, platform::GlRenderer& renderer, platform::SdlWindow& window,
                    const Request& request) {
  const engine::Screen& screen = engine.GetScreen();
  // A frame counts until its pixels are done: a software rasteriser draws them on its own threads
  // after the calls return, and a swap to SDL's offscreen surface does not wait for them (under
  // Xvfb the swap does, so there the wait adds nothing).
  const auto step = [&] { engine.Step(engine::FixedStepDriver::kDefaultStep); };
  const auto draw = [&] { renderer.Draw(engine, {screen.width, screen.height}); };
  const auto present = [&] {
    window.Present();
    glFinish();
  };
  for (int i = 0; i < bench::kWarmUpDraws; ++i) {
    step();
    draw();
    present();
  }
  if (!request.screenshot.empty()) {
    draw();
    platform::WritePng(platform::ReadFramebuffer({screen.width, screen.height}), request.screenshot);
  }
  const int levelBefore = GameManager::Instance()->levelNum().Value();
  Measurement m;
  m.milliseconds.reserve(static_cast<std::size_t>(request.frames));
  for (std::vector<double>* part : {&m.step, &m.submit, &m.wait})
    part->reserve(static_cast<std::size_t>(request.frames));
  for (int i = 0; i < request.frames; ++i) {
    const long allocationsBefore = bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    step();
    const double stepped = Since(start);
    draw();
    const double submitted = Since(start);
    present();
    const double done = Since(start);
    m.milliseconds.push_back(done);
    m.step.push_back(stepped);
    m.submit.push_back(submitted - stepped);
    m.wait.push_back(done - submitted);
    const long made = bench::HeapAllocations() - allocationsBefore;
    m.allocations += made;
    m.allocatingFrames += made > 0 ? 1 : 0;
  }
  m.levelEnded = GameManager::Instance()->levelNum().Value() != levelBefore;
  m.drawCalls = renderer.LastFrame().drawCalls;
  TimePasses(engine, renderer, window, m);
  m.clearSwapMs = ClearAndSwap(window, kTimedPassFrames);
  return m;
}

void PrintRow(const Request& request, const engine::Engine& engine, const Measurement& m) {
  const double median = Median(m.milliseconds);
  fmt::print(
      "{}\t{}\t{}\t{:.2f}\t{:.2f}\t{:.2f}\t{}/"
      "{}\t{}\t{:.2f}\t{:.2f}\t{:.2f}\t{}\t{:.2f}\t{:.1f}\t{:.2f}\t{:.2f}\t{:.2f}\n",
      GameTypeName(request.game), bench::Creatures(*GameManager::Instance()->gameLogic()), bench::ShapeCount(engine),
      median, bench::Percentile(m.milliseconds, 0.95), static_cast<double>(m.allocations) / request.frames,
      m.allocatingFrames, request.frames, m.levelEnded ? "yes" : "no", Median(m.step), Median(m.submit), Median(m.wait),
      m.drawCalls, m.clearSwapMs, median / m.clearSwapMs, m.clearEnd, m.worldEnd, m.uiEnd);
}

// The game on its window; 0 after printing the row, 2 after saying what went wrong.
int Play(platform::SdlWindow& window, const Request& request) {
  engine::Engine engine(1);
  window.SyncScreenSize(engine);
  engine.SetSafeInsets(request.insets);
  platform::GlRenderer renderer(window.Dialect(), platform::TextRasteriser::AssetFontFolder());
  scenes::RegisterGameScenes(engine.Scenes(), false);
  engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
  if (!bench::ReachGame(engine, request.game)) {
    fmt::print(stderr, "window_frames: {} never started\n", GameTypeName(request.game));
    return 2;
  }
  if (!bench::Settle(engine, request.creatures)) {
    fmt::print(stderr, "window_frames: fewer than {} creatures came in\n", request.creatures);
    return 2;
  }
  PrintRow(request, engine, Measure(engine, renderer, window, request));
  return 0;
}

int Run(const Request& request) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  auto store = std::make_unique<engine::MemoryPreferencesStore>();
  bench::LoadEndlessGameData(request.creatures);
  DataManager::InstallStore(std::move(store));
  std::string error;
  auto window = platform::SdlWindow::Open("Nibblewick bench", request.width, request.height, error);
  int exitCode = 2;
  if (window) {
    exitCode = Play(*window, request);
  } else {
    fmt::print(stderr, "window_frames: no window: {}\n", error);
  }
  window.reset();
  StaticData::gameDataWrappers().clear();
  DataManager::InstallStore(nullptr);
  return exitCode;
}

}  // namespace
}  // namespace nibblewick

int main(int argc, char** argv) {
  const auto request = nibblewick::Parse(argc, argv);
  if (!request) {
    std::fputs(
        "usage: window_frames GAME CREATURES FRAMES WIDTHxHEIGHT [SHOT.png [TOP,BOTTOM]] (GAME: Termite_game, "
        "Bug_game, Mosquito_game or FliesGame; TOP,BOTTOM: safe-area insets in pixels)\n",
        stderr);
    return 2;
  }
  return nibblewick::Run(*request);
}
