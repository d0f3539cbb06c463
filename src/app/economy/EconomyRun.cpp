// EconomyRun.cpp
#include "app/economy/EconomyRun.h"

#include <climits>

#include <fmt/format.h>

#include "app/economy/RunObserver.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Errors.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick::app::economy {
namespace {

// A fresh store starts the cycle at its first game; only the order decides which that is.
void PutFirst(GameType game, std::vector<std::shared_ptr<GameDataWrapper>>& records) {
  // INT_MIN sorts ahead of any other order. The change reaches the records themselves, since the
  // vector holds only shared pointers to them.
  for (auto& record : records) {
    if (record->gameType == game) record->gameOrder = INT_MIN;
  }
}

RunRecord Play(const PlannedRun& planned) {
  engine::Engine engine(planned.seed);
  scenes::RegisterGameScenes(engine.Scenes(), true);
  engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
  RunObserver observer(planned.game, planned.seed);
  while (!observer.Completed()) {
    // Tested before each step, so a game that never completes ends in an error instead of looping
    // forever.
    if (engine.Time().time > kLongestRunSeconds) {
      throw engine::Error(fmt::format("{} seed {} did not complete within {:.0f} s of game time",
                                      GameTypeName(planned.game), planned.seed, kLongestRunSeconds));
    }
    // A fixed step ties game time to the number of frames, not to the speed of the machine.
    engine.Step(engine::FixedStepDriver::kDefaultStep);
    observer.AfterFrame(engine);
  }
  return observer.Record();
}

}  // namespace

RunRecord PlayEconomyRun(const PlannedRun& planned, std::vector<std::shared_ptr<GameDataWrapper>> records) {
  PutFirst(planned.game, records);
  StaticData::gameDataWrappers() = std::move(records);
  DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
  // The destructor also runs when Play throws. The engine is local to Play and is therefore gone
  // before the store and the records are taken away.
  struct Cleanup {
    ~Cleanup() {
      DataManager::InstallStore(nullptr);
      StaticData::gameDataWrappers().clear();
    }
  } cleanup;
  return Play(planned);
}

}  // namespace nibblewick::app::economy
