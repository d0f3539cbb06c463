// Frame cost of the termite game at each swarm size (sizes on the command line; 10 to 10000 by
// default) on a chair grown to match (one chair's worth of parts per ten termites), reported as
// time per frame and per termite: once with everyone on the move to their first parts, once
// 30 s into play, when parts are eaten and pieces drop on most frames.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "SwarmMain.h"
#include "SwarmSetUp.h"
#include "engine/Engine.h"
#include "games/termite/TargetObjectView.h"
#include "games/termite/TermiteGameLogic.h"
#include "scenes/TermiteScene.h"

namespace nibblewick {
namespace {

void TermiteFrames(benchmark::State& state, int warmUpFrames) {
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
  bench::WarmUpSwarm(engine, logic, warmUpFrames);
  const int eatenBefore = logic.levelModel->totalPartEaten();
  const std::uint64_t posesBefore = logic.PartPosesVersion();
  bench::MeasureSwarmFrames(state, engine, logic, "ns_per_termite", termites);
  state.counters["parts"] = static_cast<double>(logic.levelModel->totalPart());
  // Per measured frame: parts eaten, and changes of the parts the walkable boxes were read again for.
  state.counters["eaten"] = benchmark::Counter(static_cast<double>(logic.levelModel->totalPartEaten() - eatenBefore),
                                               benchmark::Counter::kAvgIterations);
  state.counters["changes"] = benchmark::Counter(static_cast<double>(logic.PartPosesVersion() - posesBefore),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_TermiteFrame(benchmark::State& state) { TermiteFrames(state, 120); }  // everyone on the move

void BM_TermiteEatingFrame(benchmark::State& state) { TermiteFrames(state, 1800); }  // 30 s: eating under way

}  // namespace
}  // namespace nibblewick

// 5 s of play after 2 s of warm-up: the swarm is still busy on every size of chair.
int main(int argc, char** argv) {
  return nibblewick::bench::SwarmMain(
      argc, argv,
      {{"termite", nibblewick::BM_TermiteFrame, 300}, {"termite_eating", nibblewick::BM_TermiteEatingFrame, 300}});
}
