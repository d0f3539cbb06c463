// TestGameData.h: the data of two test mini-games (termite and bug types) for driving the real
// manager: their game data, their records, and a fixture that publishes the data for one test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "core/GameDataWrapper.h"
#include "core/GameInfo.h"
#include "core/GameType.h"
#include "core/StaticData.h"

namespace nibblewick::testing {

// 60 starting coins, an earning of 10 that doubles per insect, three tracks priced from 50, and
// a hunger table of `rows` rows (the first bites in 4 s).
inline std::shared_ptr<GameDataWrapper> TestData(GameType type, int order, int rows = 3) {
  auto d = std::make_shared<GameDataWrapper>();
  d->gameType = type;
  d->gameOrder = order;
  d->defaultStartingCoin = MyCurrency::IdleCurrency(60);
  d->earning = MyCurrency::IdleCurrency(10);
  d->earningMultiplier = 2;
  const std::string prefix(GameTypeName(type));
  for (auto* t : {&d->speedData, &d->numberData, &d->additionGameData}) {
    t->initialCost = 50;
    t->costPercentage = 1.5f;
    t->initialValue = 1;
    t->valuePercentage = 1;
  }
  d->speedData.name = prefix + "_speed";
  d->numberData.name = prefix + "_number";
  d->additionGameData.name = prefix + "_man";
  d->hungerData.name = prefix + "_hunger";
  d->hungerData.raws.resize(static_cast<std::size_t>(rows));
  d->setHunderData();
  return d;
}

// The manager's records of the two games, termites first as a scene would list them.
inline std::vector<GameInfo> TestGameInfos(int termiteScene, int bugScene) {
  GameInfo termite;
  termite.gameName = "Termite Game";
  termite.gameType = GameType::Termite_game;
  termite.sceneIndex = termiteScene;
  GameInfo bug;
  bug.gameName = "Bug Game";
  bug.gameType = GameType::Bug_game;
  bug.sceneIndex = bugScene;
  return {termite, bug};
}

// The two games' data published for the test in its own game context.
class TwoGamesTest : public StoreTest {
 protected:
  TwoGamesTest() {
    // The bug game comes first in play order although the records list termites first.
    StaticData::gameDataWrappers() = {TestData(GameType::Termite_game, 1), TestData(GameType::Bug_game, 0)};
  }
};

}  // namespace nibblewick::testing
