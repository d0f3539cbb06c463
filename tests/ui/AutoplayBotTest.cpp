// AutoplayBotTest.cpp: the bot's choice on the real game scene, through the real screen: of the
// affordable upgrades it taps the one with the lowest price, and of equally cheap ones the first
// in the order speed, hunger, number, extra.
#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <array>
#include <memory>
#include <ostream>

#include "GameContextFixture.h"
#include "analytics/AnalyticsManager.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "scenes/SceneRegistry.h"
#include "ui/AutoplayBot.h"

namespace nibblewick::testing {
namespace {

enum class Track { Speed, Hunger, Number, Extra };

constexpr double kCheap = 1e6;      // coins; bite rewards in the test's second are a few dozen
constexpr double kDearer = 1.25e6;  // affordable too, but not the cheapest
constexpr double kCoins = 1.5e6;    // after paying kCheap nothing is affordable any more

// Prices of the four tracks (speed, hunger, number, extra) and the track the bot must buy.
struct TieCase {
  const char* name;
  std::array<double, 4> prices;
  Track bought;
  friend void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }
};

// The bug level: its screen shows all four upgrade buttons (the termite level has no extra one).
class AutoplayBotTieTest : public ::testing::TestWithParam<TieCase>, protected testing::BoundGameContext {
 protected:
  AutoplayBotTieTest() {
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
      if (d.gameType == GameType::Bug_game) {
        DataManager::SetInt("level_index", d.gameOrder);
        DataManager::SetInt(d.numberData.LevelKey(), 1);  // two insects: past the first-purchase tutorial
      }
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    }
  }

  // Loads the game scene with its bot and runs until the bug level plays.
  GameDataWrapper& Launch() {
    engine_ = std::make_unique<engine::Engine>(3);
    scenes::RegisterGameScenes(engine_->Scenes(), true);
    engine_->Scenes().LoadScene(scenes::kFirstSceneIndex);
    const bool playing = engine::FixedStepDriver(*engine_).RunUntil(
        [] {
          const GameManager* manager = GameManager::Instance();
          return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
        },
        600);
    EXPECT_TRUE(playing);
    EXPECT_EQ(GameManager::Instance()->currentGameInfo()->gameType, GameType::Bug_game);
    return *GameManager::Instance()->currentGameInfo()->gameDataWrapper;
  }

  std::unique_ptr<engine::Engine> engine_;
};

void SetPrices(GameDataWrapper& data, const std::array<double, 4>& prices) {
  data.speedData.previousUpgradeCost = MyCurrency::IdleCurrency(prices[0]);
  data.hungerData.raws.at(static_cast<std::size_t>(data.hungerData.level) + 1).upgradeCost =
      MyCurrency::IdleCurrency(prices[1]);
  data.numberData.previousUpgradeCost = MyCurrency::IdleCurrency(prices[2]);
  data.additionGameData.previousUpgradeCost = MyCurrency::IdleCurrency(prices[3]);
}

std::array<int, 4> Levels(const GameDataWrapper& data) {
  return {data.speedData.level, data.hungerData.level, data.numberData.level, data.additionGameData.level};
}

TEST_P(AutoplayBotTieTest, BuysTheCheapestAndBreaksTiesInButtonOrder) {
  const TieCase& c = GetParam();
  GameDataWrapper& data = Launch();
  ASSERT_FALSE(HasFailure());
  SetPrices(data, c.prices);
  GameManager::Instance()->totalGameCoin()->SetValue(MyCurrency::IdleCurrency(kCoins));
  std::array<int, 4> expected = Levels(data);
  expected[static_cast<std::size_t>(c.bought)] += 1;

  engine::FixedStepDriver(*engine_).RunSeconds(AutoplayBot::kThinkSeconds + 0.1);
  EXPECT_EQ(Levels(data), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, AutoplayBotTieTest,
    ::testing::Values(TieCase{"SpeedBeforeHunger", {kCheap, kCheap, kDearer, kDearer}, Track::Speed},
                      TieCase{"SpeedBeforeNumber", {kCheap, kDearer, kCheap, kDearer}, Track::Speed},
                      TieCase{"SpeedBeforeExtra", {kCheap, kDearer, kDearer, kCheap}, Track::Speed},
                      TieCase{"HungerBeforeNumber", {kDearer, kCheap, kCheap, kDearer}, Track::Hunger},
                      TieCase{"HungerBeforeExtra", {kDearer, kCheap, kDearer, kCheap}, Track::Hunger},
                      TieCase{"NumberBeforeExtra", {kDearer, kDearer, kCheap, kCheap}, Track::Number},
                      TieCase{"SpeedFirstOfAllFour", {kCheap, kCheap, kCheap, kCheap}, Track::Speed},
                      TieCase{"HungerFirstOfTheLastThree", {kDearer, kCheap, kCheap, kCheap}, Track::Hunger},
                      TieCase{"ACheaperTrackBeatsATieAboveIt", {kDearer, kDearer, kCheap, kDearer}, Track::Number},
                      TieCase{"ACheaperLastTrackBeatsATieAboveIt", {kDearer, kDearer, kDearer, kCheap}, Track::Extra}),
    [](const ::testing::TestParamInfo<TieCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace nibblewick::testing
