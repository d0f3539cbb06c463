// EconomyRun.cpp: a run in a game context of its own, over copies of the authored data.
#include "app/economy/EconomyRun.h"

#include <climits>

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
// first game; only the order decides which that is.
std::vector<std::shared_ptr<GameDataWrapper>> RunCopies(GameType first,
                                                        const std::vector<std::shared_ptr<GameDataWrapper>>& authored) {
  std::vector<std::shared_ptr<GameDataWrapper>> copies;
  for (const auto& record : authored) {
    auto copy = std::make_shared<GameDataWrapper>();
    copy->gameType = record->gameType;
    copy->gameOrder = record->gameType == first ? INT_MIN : record->gameOrder;
    copy->defaultStartingCoin = record->defaultStartingCoin;
    copy->earning = record->earning;
    copy->earningMultiplier = record->earningMultiplier;
    copy->speedData = record->speedData;
    copy->numberData = record->numberData;
    copy->hungerData = record->hungerData;
    copy->additionGameData = record->additionGameData;
    copies.push_back(std::move(copy));
  }
  return copies;
}

RunRecord Play(const PlannedRun& planned, GameContext& game) {
  engine::Engine engine(planned.seed);
  engine.SetGame(&game);
  scenes::RegisterGameScenes(engine.Scenes(), true);
  engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
  RunObserver observer(planned.game, planned.seed);
  while (!observer.Completed()) {
    if (engine.Time().time > kLongestRunSeconds) {
      throw engine::Error(fmt::format("{} seed {} did not complete within {:.0f} s of game time",
                                      GameTypeName(planned.game), planned.seed, kLongestRunSeconds));
    }
    engine.Step(engine::FixedStepDriver::kDefaultStep);
    observer.AfterFrame(engine);
  }
  return observer.Record();
}

}  // namespace

RunRecord PlayEconomyRun(const PlannedRun& planned, const std::vector<std::shared_ptr<GameDataWrapper>>& authored) {
  GameContext game;  // a fresh in-memory store with it
  game.core.gameData = RunCopies(planned.game, authored);
  GameContext::Scope bound(game);
  return Play(planned, game);
}

}  // namespace nibblewick::app::economy
