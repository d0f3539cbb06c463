// Frame cost of the bug and the mosquito game at each swarm size (sizes on the command line; 10
// to 10000 by default) on the bedroom scene, reported as time per frame and per insect. The frames measured include
// trips, bites, turns of the person (every 8 s) and the flights out that they cause.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SwarmMain.h"
#include "SwarmSetUp.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/bug/BugGameLogic.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "scenes/BugScene.h"
#include "scenes/MosquitoScene.h"

namespace nibblewick {
namespace {

template <class Logic>
void RunFrames(benchmark::State& state, const char* dataFile, void (*build)(engine::Scene&)) {
  const int insects = static_cast<int>(state.range(0));
  const bench::QuietMemoryStore store;
  auto data = testing::LoadAuthoredGameData(dataFile);
  bench::SetSwarmSize(data->numberData, insects);
  engine::Engine engine(1);
  auto& logic = testing::LoadBoundScene<Logic>(engine, build, data);
  engine::FixedStepDriver driver(engine);
  driver.RunFrames(1);
  logic.LoadGame();
  logic.LoadLevelData();
  // Bites go on for ever, so the level never completes while it is measured.
  logic.bugGameProgressData.totalBite = -1000000000;
  driver.RunFrames(120);  // everyone on the move
  bench::MeasureSwarmFrames(state, engine, logic, "ns_per_insect", insects);
}

void BM_BugFrame(benchmark::State& state) { RunFrames<BugGameLogic>(state, "bug.json", scenes::BuildBugScene); }
void BM_MosquitoFrame(benchmark::State& state) {
  RunFrames<MosquitoGameLogic>(state, "mosquito.json", scenes::BuildMosquitoScene);
}

}  // namespace
}  // namespace nibblewick

int main(int argc, char** argv) {
  using nibblewick::bench::SwarmMain;
  return SwarmMain(argc, argv,
                   {{"bug", nibblewick::BM_BugFrame, 600}, {"mosquito", nibblewick::BM_MosquitoFrame, 600}});
}
