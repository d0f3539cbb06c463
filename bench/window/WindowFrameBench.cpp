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
// frames that allocated, and whether a level ended while measuring (it should not).
#include "BuildInfo.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "HeapCounter.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/render/MeshShape.h"
#include "games/bug/BugGameLogic.h"
#include "games/flies/FliesGameLogic.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "games/termite/LevelModel.h"
#include "games/termite/TermiteGameLogic.h"
#include "persistence/DataManager.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/TextRasteriser.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick {
namespace {

constexpr double kSettleSeconds = 5;       // game time for the last spawned creatures to spread out
constexpr double kLongestSpawn = 400;      // game seconds; termites come one every 0.25 s
constexpr int kWarmUpDraws = 30;           // the first frames build meshes, text textures and shader variants
constexpr std::int64_t kLoadFrames = 600;  // frames a mini-game may take to load
constexpr float kEndlessBite = 1e6f;       // seconds a bite takes: the level cannot end while it is measured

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

bool Playing(GameType game) {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading() &&
         manager->currentGameInfo() != nullptr && manager->currentGameInfo()->gameType == game;
}

// Steps through the level cycle until the wanted mini-game plays; false when it never does.
bool ReachGame(engine::Engine& engine, GameType game) {
  engine::FixedStepDriver driver(engine);
  for (std::size_t tries = 0; tries <= std::size(kAllGameTypes); ++tries) {
    // The manager exists a frame before its Start begins the first load.
    driver.RunUntil(
        [] {
          GameManager* manager = GameManager::Instance();
          return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
        },
        kLoadFrames);
    if (Playing(game)) return true;
    if (GameManager::Instance() == nullptr) return false;
    GameManager::Instance()->NextGame();
  }
  return false;
}

// Every mini-game's insect track starts at the asked count, so the count holds whatever the
// cycle passes through. Bites never finish: parts are never eaten away, no creature leaves and
// no level ends, so every frame measured draws the whole swarm at work.
void LoadGameData(engine::PreferencesStore& store, int creatures) {
  for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
    store.SetFloat(d.numberData.ValueKey(), static_cast<float>(creatures));
    for (GamePredefineDataForHunger::Raw& row : d.hungerData.raws) row.biteTime = kEndlessBite;
    StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
  }
}

std::size_t ShapeCount(const engine::Engine& engine) {
  std::size_t count = 0;
  engine.Renderables().meshShapes.ForEach([&](const engine::MeshShape&) { ++count; });
  return count;
}

// The creatures the running mini-game has brought in so far.
std::size_t Creatures(BaseGameLogic& logic) {
  if (auto* termites = dynamic_cast<TermiteGameLogic*>(&logic)) return termites->levelModel->termiteControllers.size();
  if (auto* flies = dynamic_cast<FliesGameLogic*>(&logic)) return flies->flies.size();
  if (auto* bugs = dynamic_cast<BugGameLogic*>(&logic)) return bugs->bugs.size();
  if (auto* mosquitoes = dynamic_cast<MosquitoGameLogic*>(&logic)) return mosquitoes->bugs.size();
  return 0;
}

// Plays until every creature of the track is in (termites and flies come one by one), then
// kSettleSeconds more; false when they never all came.
bool Settle(engine::Engine& engine, int creatures) {
  BaseGameLogic& logic = *GameManager::Instance()->gameLogic();
  // The termite game scales its own per-part time by the hunger row, so it is made endless here.
  if (auto* termites = dynamic_cast<TermiteGameLogic*>(&logic)) termites->timeReqToEatOnePart = kEndlessBite;
  engine::FixedStepDriver driver(engine);
  const bool allIn = driver.RunUntil([&] { return Creatures(logic) >= static_cast<std::size_t>(creatures); },
                                     static_cast<std::int64_t>(kLongestSpawn / engine::FixedStepDriver::kDefaultStep));
  driver.RunSeconds(kSettleSeconds);
  return allIn;
}

double Percentile(std::vector<double> sorted, double part) {
  std::sort(sorted.begin(), sorted.end());
  const auto index = static_cast<std::size_t>(std::lround(part * static_cast<double>(sorted.size() - 1)));
  return sorted[index];
}

struct Measurement {
  std::vector<double> milliseconds;  // one per frame
  long allocations = 0;
  long allocatingFrames = 0;
  bool levelEnded = false;
};

// Frames as the window's main loop makes them; the screenshot, when asked for, shows the first.
Measurement Measure(engine::Engine& engine, platform::GlRenderer& renderer, platform::SdlWindow& window,
                    const Request& request) {
  const engine::Screen& screen = engine.GetScreen();
  // A frame counts until its pixels are done: a software rasteriser draws them on its own threads
  // after the calls return, and a swap to SDL's offscreen surface does not wait for them (under
  // Xvfb the swap does, so there the wait adds nothing).
  const auto frame = [&] {
    engine.Step(engine::FixedStepDriver::kDefaultStep);
    renderer.Draw(engine, {screen.width, screen.height});
    window.Present();
    glFinish();
  };
  for (int i = 0; i < kWarmUpDraws; ++i) frame();
  if (!request.screenshot.empty()) {
    renderer.Draw(engine, {screen.width, screen.height});
    platform::WritePng(platform::ReadFramebuffer({screen.width, screen.height}), request.screenshot);
  }
  const int levelBefore = GameManager::Instance()->levelNum().Value();
  Measurement m;
  m.milliseconds.reserve(static_cast<std::size_t>(request.frames));
  for (int i = 0; i < request.frames; ++i) {
    const long allocationsBefore = bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    frame();
    m.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const long made = bench::HeapAllocations() - allocationsBefore;
    m.allocations += made;
    m.allocatingFrames += made > 0 ? 1 : 0;
  }
  m.levelEnded = GameManager::Instance()->levelNum().Value() != levelBefore;
  return m;
}

void PrintRow(const Request& request, const engine::Engine& engine, const Measurement& m) {
  fmt::print("{}\t{}\t{}\t{:.2f}\t{:.2f}\t{:.2f}\t{}/{}\t{}\n", GameTypeName(request.game),
             Creatures(*GameManager::Instance()->gameLogic()), ShapeCount(engine), Percentile(m.milliseconds, 0.5),
             Percentile(m.milliseconds, 0.95), static_cast<double>(m.allocations) / request.frames, m.allocatingFrames,
             request.frames, m.levelEnded ? "yes" : "no");
}

// The game on its window; 0 after printing the row, 2 after saying what went wrong.
int Play(platform::SdlWindow& window, const Request& request) {
  engine::Engine engine(1);
  window.SyncScreenSize(engine);
  engine.SetSafeInsets(request.insets);
  platform::GlRenderer renderer(window.Dialect(), platform::TextRasteriser::AssetFontFolder());
  scenes::RegisterGameScenes(engine.Scenes(), false);
  engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
  if (!ReachGame(engine, request.game)) {
    fmt::print(stderr, "window_frames: {} never started\n", GameTypeName(request.game));
    return 2;
  }
  if (!Settle(engine, request.creatures)) {
    fmt::print(stderr, "window_frames: fewer than {} creatures came in\n", request.creatures);
    return 2;
  }
  PrintRow(request, engine, Measure(engine, renderer, window, request));
  return 0;
}

int Run(const Request& request) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  auto store = std::make_unique<engine::MemoryPreferencesStore>();
  LoadGameData(*store, request.creatures);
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
