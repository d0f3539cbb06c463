// Frame cost of the termite game at each swarm size (sizes on the command line; 10 to 10000 by
// default) on a chair grown to match (one chair's worth of parts per ten termites), reported as
// time per frame and per termite.
#include <benchmark/benchmark.h>

#include <memory>

#include "SwarmMain.h"
#include "SwarmSetUp.h"
#include "engine/Engine.h"
#include "games/termite/TargetObjectView.h"
#include "games/termite/TermiteGameLogic.h"
#include "scenes/TermiteScene.h"

namespace nibblewick {
namespace {

void BM_TermiteFrame(benchmark::State& state) {
  const int termites = static_cast<int>(state.range(0));
  const bench::QuietMemoryStore store;
  auto data = testing::LoadAuthoredGameData("termite.json");
  data->numberData.value = 0;  // spawned below, all at once
  engine::Engine engine(1);
  auto& logic = testing::LoadBoundScene<TermiteGameLogic>(engine, scenes::BuildTermiteScene, data);
  TargetObjectView& level = *logic.levelViewTemplate.front();
  bench::GrowIntoSquareGrid(engine, level.targetObject->gameObject(), &level.gameObject(), std::max(1, termites / 10),
                            0.7f);
  logic.LoadGame();
  logic.LoadLevelData();
  for (int i = 0; i < termites; ++i) logic.AddTermite();
  bench::WarmUpSwarm(engine, logic, 120);  // everyone on the move
  bench::MeasureSwarmFrames(state, engine, logic, "ns_per_termite", termites);
  state.counters["parts"] = static_cast<double>(logic.levelModel->totalPart());
}

}  // namespace
}  // namespace nibblewick

// 5 s of play after 2 s of warm-up: the swarm is still busy on every size of chair.
int main(int argc, char** argv) {
  return nibblewick::bench::SwarmMain(argc, argv, {{"termite", nibblewick::BM_TermiteFrame, 300}});
}
