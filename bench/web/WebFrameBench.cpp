// WebFrameBench.cpp: main() of the browser's frame-time benchmark (bench.html beside the game's
// page). The same steady play as the desktop's window_frames (SteadyPlay.h) on the page's canvas:
// the mini-game and swarm of the address's query reached and settled without drawing, then each
// measured animation frame is one Engine::Step of 1/60 s and the renderer's draw, until the GPU
// is done with it: a read of one pixel waits for that (a WebGL glFinish does not). The result
// goes to window.nibblewickStatus.bench and, as one tab-separated line like window_frames's, to
// the console; bench/web/frame-times.mjs reads it. The medians of the frame's three parts (the
// step, the renderer's WebGL calls, the wait for the GPU) say where a slow frame goes.
//   bench.html?game=flies&creatures=1000&bench=300
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/emscripten.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "SteadyPlay.h"
#include "app/web/WebBackends.h"
#include "app/web/WebQuery.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "platform/gl/GlApi.h"
#include "platform/web/WebCanvasFrontEnd.h"
#include "platform/web/WebPage.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick {
namespace {

// The page's whole benchmark; made once, never freed: the page ends with the process.
struct BenchRun {
  app::WebQuery query;
  std::unique_ptr<platform::WebCanvasFrontEnd> front;
  std::unique_ptr<engine::Engine> engine;
  int drawn = 0;                   // frames drawn, warm-up included
  std::vector<double> workMs;      // per measured frame: step, draw and the GPU's part
  std::vector<double> stepMs;      // per measured frame: Engine::Step alone
  std::vector<double> drawMs;      // per measured frame: the renderer's calls into WebGL
  std::vector<double> gpuMs;       // per measured frame: the wait for the GPU (the pixel's read)
  std::vector<double> intervalMs;  // per measured frame: time since the previous animation frame
  double lastFrameStart = 0;       // ms, emscripten_get_now
  int levelBefore = 0;
};

void Report(BenchRun& run) {
  const std::string game(GameTypeName(run.query.benchGame));
  const auto creatures = bench::Creatures(*GameManager::Instance()->gameLogic());
  const auto shapes = bench::ShapeCount(*run.engine);
  const double median = bench::Percentile(run.workMs, 0.5);
  const double p95 = bench::Percentile(run.workMs, 0.95);
  const double interval = bench::Percentile(run.intervalMs, 0.5);
  const bool levelEnded = GameManager::Instance()->levelNum().Value() != run.levelBefore;
  const nlohmann::json result = {{"bench",
                                  {{"game", game},
                                   {"creatures", creatures},
                                   {"shapes", shapes},
                                   {"medianMs", median},
                                   {"p95Ms", p95},
                                   {"frameIntervalMs", interval},
                                   {"stepMs", bench::Percentile(run.stepMs, 0.5)},
                                   {"drawMs", bench::Percentile(run.drawMs, 0.5)},
                                   {"gpuMs", bench::Percentile(run.gpuMs, 0.5)},
                                   {"frames", run.workMs.size()},
                                   {"width", run.front->Drawable().width},
                                   {"height", run.front->Drawable().height},
                                   {"levelEnded", levelEnded}}}};
  platform::web_page::PublishStatus(result.dump());
  fmt::print("{}\t{}\t{}\t{:.2f}\t{:.2f}\t{:.2f}\t{}\n", game, creatures, shapes, median, p95, interval,
             levelEnded ? "yes" : "no");
}

void Frame(void* arg) {
  auto& run = *static_cast<BenchRun*>(arg);
  const double start = emscripten_get_now();
  engine::FrameInput ignored;
  run.front->PollInput(*run.engine, ignored);
  run.engine->Step(engine::FixedStepDriver::kDefaultStep);
  const double stepped = emscripten_get_now();
  run.front->GetRenderer().Draw(*run.engine, run.front->Drawable());
  const double drawn = emscripten_get_now();
  std::uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  const double end = emscripten_get_now();
  if (run.drawn++ == bench::kWarmUpDraws) {
    platform::web_page::HideError();
    run.levelBefore = GameManager::Instance()->levelNum().Value();
  } else if (run.drawn > bench::kWarmUpDraws + 1) {
    run.workMs.push_back(end - start);
    run.stepMs.push_back(stepped - start);
    run.drawMs.push_back(drawn - stepped);
    run.gpuMs.push_back(end - drawn);
    run.intervalMs.push_back(start - run.lastFrameStart);
  }
  run.lastFrameStart = start;
  if (static_cast<int>(run.workMs.size()) < *run.query.benchFrames) return;
  emscripten_cancel_main_loop();
  Report(run);
}

int Run() {
  const app::WebQueryResult parsed = app::ParseWebQuery(emscripten_run_script_string("window.location.search"));
  if (!parsed.query || !parsed.query->benchFrames) {
    platform::web_page::Stop(parsed.query ? "The benchmark needs bench=FRAMES in the address, as in "
                                            "bench.html?game=flies&creatures=1000&bench=300."
                                          : parsed.error);
    return 2;
  }
  engine::Log::SetLevel(engine::LogLevel::Error);
  engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>());
  auto store = std::make_unique<engine::MemoryPreferencesStore>();
  bench::LoadEndlessGameData(parsed.query->benchCreatures);
  DataManager::InstallStore(std::move(store));

  auto* run = new BenchRun{};  // NOLINT(cppcoreguidelines-owning-memory): lives as long as the page
  run->query = *parsed.query;
  std::string error;
  run->front = platform::WebCanvasFrontEnd::Open(app::MakeWebBackends(), error);
  if (!run->front) {
    platform::web_page::Stop(fmt::format("The benchmark cannot draw on this page: {}.", error));
    return 2;
  }
  run->engine = std::make_unique<engine::Engine>(1);
  engine::FrameInput ignored;
  run->front->PollInput(*run->engine, ignored);
  scenes::RegisterGameScenes(run->engine->Scenes(), false);
  run->engine->Scenes().LoadScene(scenes::kFirstSceneIndex);
  if (!bench::ReachGame(*run->engine, run->query.benchGame) ||
      !bench::Settle(*run->engine, run->query.benchCreatures)) {
    platform::web_page::Stop(fmt::format("The benchmark could not bring {} creatures into {}.",
                                         run->query.benchCreatures, GameTypeName(run->query.benchGame)));
    return 2;
  }
  emscripten_set_main_loop_arg(Frame, run, 0, false);
  return 0;
}

}  // namespace
}  // namespace nibblewick

int main() { return nibblewick::Run(); }
