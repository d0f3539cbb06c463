// EconomyRun.cpp: a run in a game context of its own, over copies of the authored data.
#include "app/economy/EconomyRun.h"

#include <climits>
#include <optional>
#include <span>
#include <string>

#include <fmt/format.h>

#include "app/economy/RunObserver.h"
#include "context/GameContext.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/flow/FixedStepDriver.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick::app::economy {
namespace {

// The run's own working copies, bound to no store yet. A fresh store starts the cycle at its
// first game; only the order decides which that is, so `first`, when given, goes first.
std::vector<std::shared_ptr<GameDataWrapper>> RunCopies(const std::vector<std::shared_ptr<GameDataWrapper>>& authored,
                                                        std::optional<GameType> first) {
  std::vector<std::shared_ptr<GameDataWrapper>> copies;
  for (const auto& record : authored) {
    auto copy = record->WorkingCopy();
    if (copy->gameType == first) copy->gameOrder = INT_MIN;
    copies.push_back(std::move(copy));
  }
  return copies;
}

// Steps a fresh game in its own context until every observer in turn completed; observers[i]
// watches the i-th level.
void Play(std::uint64_t seed, GameContext& game, std::span<RunObserver> observers, const std::string& what) {
  engine::Engine engine(seed);
  engine.SetGame(&game);
  scenes::RegisterGameScenes(engine.Scenes(), true);
  engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
  const double limit = kLongestRunSeconds * static_cast<double>(observers.size());
  for (RunObserver& observer : observers) {
    while (!observer.Completed()) {
      if (engine.Time().time > limit) {
        throw engine::Error(fmt::format("{} seed {} did not complete within {:.0f} s of game time", what, seed, limit));
      }
      engine.Step(engine::FixedStepDriver::kDefaultStep);
      observer.AfterFrame(engine);
    }
  }
}

}  // namespace

RunRecord PlayEconomyRun(const PlannedRun& planned, const std::vector<std::shared_ptr<GameDataWrapper>>& authored) {
  GameContext game;  // a fresh in-memory store with it
  game.core.gameData = RunCopies(authored, planned.game);
  GameContext::Scope bound(game);
  RunObserver observer(planned.game, planned.seed);
  Play(planned.seed, game, std::span(&observer, 1), std::string(GameTypeName(planned.game)));
  return observer.Record();
}

std::vector<RunRecord> PlayEconomyLevels(std::uint64_t seed, int levels,
                                         const std::vector<std::shared_ptr<GameDataWrapper>>& authored) {
  GameContext game;
  game.core.gameData = RunCopies(authored, std::nullopt);
  GameContext::Scope bound(game);
  std::vector<RunObserver> observers(static_cast<std::size_t>(levels), RunObserver(seed));
  Play(seed, game, observers, fmt::format("{} levels", levels));
  std::vector<RunRecord> played;
  played.reserve(observers.size());
  for (const RunObserver& observer : observers) played.push_back(observer.Record());
  return played;
}

}  // namespace nibblewick::app::economy
