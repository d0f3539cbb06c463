// EconomyRun.cpp
#include "app/economy/EconomyRun.h"

#include <climits>
#include <span>
#include <string>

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
  // The vector is the run's own but its pointers are shared, so this write reaches the caller's
  // records too; a second run from the same records in one process would find this game still at
  // INT_MIN.
  for (auto& record : records) {
    if (record->gameType == game) record->gameOrder = INT_MIN;
  }
}

// Installs records and a fresh in-memory store for the run, and takes them away after it.
class RunState {
 public:
  // Replaces process-wide state, so two of these must not be alive at once.
  explicit RunState(std::vector<std::shared_ptr<GameDataWrapper>> records) {
    StaticData::gameDataWrappers() = std::move(records);
    DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
  }
  // Runs also when Play throws. The engine is local to Play and therefore gone before the store
  // and the records are.
  ~RunState() {
    DataManager::InstallStore(nullptr);
    StaticData::gameDataWrappers().clear();
  }
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
};

// Steps a fresh game until every observer in turn completed; observers[i] watches the i-th level.
void Play(std::uint64_t seed, std::span<RunObserver> observers, const std::string& what) {
  engine::Engine engine(seed);
  scenes::RegisterGameScenes(engine.Scenes(), true);
  engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
  // One budget for all levels together: five levels get 5 * 14400 = 72000 game seconds, and a slow
  // level may use what quick ones left over.
  const double limit = kLongestRunSeconds * static_cast<double>(observers.size());
  for (RunObserver& observer : observers) {
    while (!observer.Completed()) {
      if (engine.Time().time > limit) {
        throw engine::Error(fmt::format("{} seed {} did not complete within {:.0f} s of game time", what, seed, limit));
      }
      engine.Step(engine::FixedStepDriver::kDefaultStep);
      // Called after every step, because the observer finds purchases and completion by comparing
      // one frame with the frame before.
      observer.AfterFrame(engine);
    }
  }
}

}  // namespace

RunRecord PlayEconomyRun(const PlannedRun& planned, std::vector<std::shared_ptr<GameDataWrapper>> records) {
  // Must come before RunState, which moves the records away.
  PutFirst(planned.game, records);
  RunState state(std::move(records));
  RunObserver observer(planned.game, planned.seed);
  Play(planned.seed, std::span(&observer, 1), std::string(GameTypeName(planned.game)));
  return observer.Record();
}

std::vector<RunRecord> PlayEconomyLevels(std::uint64_t seed, int levels,
                                         std::vector<std::shared_ptr<GameDataWrapper>> records) {
  RunState state(std::move(records));
  // Copies of one observer that accepts any game; each later takes the game and level number it
  // meets.
  std::vector<RunObserver> observers(static_cast<std::size_t>(levels), RunObserver(seed));
  Play(seed, observers, fmt::format("{} levels", levels));
  std::vector<RunRecord> played;
  played.reserve(observers.size());
  for (const RunObserver& observer : observers) played.push_back(observer.Record());
  return played;
}

}  // namespace nibblewick::app::economy
