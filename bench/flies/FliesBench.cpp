// Frame cost of the flies game at each swarm size (sizes on the command line; 10 to 10000 by
// default) on a cake grown to match (one cake's worth of pieces per ten flies; its record lists
// one cake's, as the game's), reported as time per frame and per fly.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "SwarmMain.h"
#include "SwarmSetUp.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/flies/FliesGameLogic.h"
#include "scenes/FliesScene.h"

namespace nibblewick {
namespace {

// The extra cakes stand on the authored one: a fly's trip is the game's trip at every size. Cakes
// set out side by side sent the flies of a large swarm on flights tens of times as long, so the
// sizes were measured in different phases of play (small swarms eating, large ones flying).
constexpr float kCakeSpacing = 0;

void BM_FliesFrame(benchmark::State& state) {
  const int flies = static_cast<int>(state.range(0));
  const bench::QuietMemoryStore store;
  auto data = testing::LoadAuthoredGameData("flies.json");
  data->numberData.value = 0;  // spawned below, all at once
  engine::Engine engine(1);
  auto& logic = testing::LoadBoundScene<FliesGameLogic>(engine, scenes::BuildFliesScene, data);
  CakeGameLevelView& cake = *logic.cakeGameLevelView;
  cake.Init();
  const std::size_t authoredPieces = cake.cakePartViews.size();
  bench::GrowIntoSquareGrid(engine, cake.gameObject(), nullptr, std::max(1, flies / 10), kCakeSpacing);
  logic.LoadGame();
  const std::size_t grownPieces = cake.cakePartViews.size();
  // Every piece stays on the flies' menu (LoadGame has queued them), but the cake's record lists
  // the authored cake's pieces only, as the game's record does whatever the swarm. The record is
  // stored at the end of each frame in which a piece was eaten (a few of the timed frames at 10
  // flies, nearly a third of them from 1000 on): listing the grown cake, two pieces per fly, it
  // timed as a cost per fly a write that in the game is one cake's.
  cake.cakePartViews.resize(authoredPieces);
  logic.LoadLevelData();
  for (int i = 0; i < flies; ++i) logic.GenerateFly();
  engine::FixedStepDriver driver(engine);
  driver.RunFrames(120);  // everyone on the move, some eating
  bench::MeasureSwarmFrames(state, engine, logic, "ns_per_fly", flies);
  state.counters["pieces"] = static_cast<double>(grownPieces);
}

}  // namespace
}  // namespace nibblewick

// 10 s of play after 2 s of warm-up at every size: trips, bites, rests and the cook's first shoo,
// the cake half eaten at the end. Left to choose, Google Benchmark ran a small swarm for hours of
// game time, long after its cake was gone and its flies at rest.
int main(int argc, char** argv) {
  return nibblewick::bench::SwarmMain(argc, argv, {{"flies", nibblewick::BM_FliesFrame, 600}});
}
