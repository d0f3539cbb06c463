// Growth across levels: the factor of a level, the numbers a game's data plays at a level
// (starting coins, reward, every price), saved prices that still agree with the rebuilt ones,
// and the manager handing each level its number.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "StoreFixture.h"
#include "TestGameData.h"
#include "core/LevelGrowth.h"
#include "persistence/DataManager.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

// Amounts grown by a factor carry the products' last-digit rounding.
::testing::AssertionResult SameAmount(const IdleCurrency& actual, double expected) {
  if (std::abs(actual.RealValue() - expected) <= 1e-12 * expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.RealValue() << " is not " << expected;
}

TEST(LevelGrowthTest, FactorIsTheGrowthToTheLevelsBeforeCappedFarBelowTheDoublesEnd) {
  struct Case {
    double growth;
    int levelNumber;
    double factor;
  };
  const Case cases[] = {
      {1, 1, 1},
      {1, 50, 1},
      {3, 1, 1},
      {3, 0, 1},  // before the first level: none
      {3, 2, 3},
      {3, 11, 59049},
      {2.5, 3, 6.25},
      {10, 5, 1e4},
      {10, 251, 1e250},
      {10, 100'000, 1e250},  // capped
      {1.5, 100'000'000, LevelGrowth::kLargestScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.growth << "^(" << c.levelNumber << " - 1)");
    EXPECT_NEAR(LevelGrowth(c.growth, c.levelNumber).Factor(), c.factor, c.factor * 1e-12);
  }
  // A factor of 1 leaves an amount as it is, raw form included, so the authored data plays as
  // authored.
  EXPECT_TRUE(LevelGrowth(1, 9).Apply(IdleCurrency(60.0, 0)).Equals(IdleCurrency(60.0, 0)));
  EXPECT_TRUE(LevelGrowth(4, 1).Apply(IdleCurrency(60.0, 0)).Equals(IdleCurrency(60.0, 0)));
  EXPECT_TRUE(SameAmount(LevelGrowth(4, 3).Apply(IdleCurrency(60.0, 0)), 960));
}

TEST(LevelGrowthTest, DomainIsOneToTen) {
  for (double growth : {1.0, 1.0001, 5.623, 10.0}) EXPECT_TRUE(LevelGrowth::IsInDomain(growth)) << growth;
  for (double growth : {0.0, 0.999, 10.001, -2.0, std::nan("")})
    EXPECT_FALSE(LevelGrowth::IsInDomain(growth)) << growth;
}

class GrowingDataTest : public StoreTest {
 protected:
  GrowingDataTest() : data_(TestData(GameType::Bug_game, 0, 3)) { data_->levelGrowth = 2; }
  std::shared_ptr<GameDataWrapper> data_;
};

TEST_F(GrowingDataTest, ALevelPlaysEveryAmountGrownByTheSameFactor) {
  data_->Init(3);  // 2^2
  EXPECT_TRUE(SameAmount(data_->totalGameCoin->Value(), 240));
  EXPECT_TRUE(SameAmount(data_->StartingCoin(), 240));
  EXPECT_TRUE(SameAmount(data_->LevelEarning(), 40));
  for (const GamePredefineData* track : {&data_->speedData, &data_->numberData, &data_->additionGameData}) {
    EXPECT_TRUE(SameAmount(track->FinalCost(), 200)) << track->name;
  }
  EXPECT_TRUE(SameAmount(data_->hungerData.FinalCost(), 2600)) << "650 x 4";
  data_->speedData.IncrementCost();
  EXPECT_TRUE(SameAmount(data_->speedData.FinalCost(), 300)) << "the track's own factor on the grown price";

  data_->Init(1);
  EXPECT_TRUE(SameAmount(data_->hungerData.FinalCost(), 650));
  EXPECT_TRUE(SameAmount(data_->speedData.FinalCost(), 50));
}

// Only the level is taken from the save and the price rebuilt from it: a price saved at a level
// must be the one the same level rebuilds, or every resumed game would lose it as damage.
TEST_F(GrowingDataTest, PricesSavedAtALevelAgreeWithTheRebuiltOnes) {
  for (int levelNumber : {2, 7, 40, 1000}) {
    SCOPED_TRACE(levelNumber);
    data_->DeleteAllData();
    data_->Init(levelNumber);
    for (int i = 0; i < 5; ++i) data_->numberData.IncrementCost();
    data_->numberData.Store();
    const IdleCurrency price = data_->numberData.FinalCost();
    data_->Init(levelNumber);
    EXPECT_EQ(data_->numberData.level, 5);
    EXPECT_TRUE(SameAmount(data_->numberData.FinalCost(), price.RealValue()));
    EXPECT_FALSE(DataManager::HasKey(data_->numberData.CostKey() + ".corrupt"));
  }
  // Another growth since the price was saved: the rebuilt price wins and the saved one is kept aside.
  data_->DeleteAllData();
  data_->Init(40);
  data_->numberData.IncrementCost();
  data_->numberData.Store();
  data_->levelGrowth = 3;
  data_->Init(40);
  EXPECT_EQ(data_->numberData.level, 1);
  EXPECT_TRUE(DataManager::HasKey(data_->numberData.CostKey() + ".corrupt"));
}

TEST_F(GameTest, EachLevelOfTheCyclePlaysTheNumbersOfItsLevelNumber) {
  for (const auto& data : StaticData::gameDataWrappers()) data->levelGrowth = 2;
  Launch(2);
  EXPECT_TRUE(SameAmount(Coins(), 60)) << "level 1 as authored";
  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  ASSERT_TRUE(Screen().nextLevelBtn->Click());
  WaitForLoad();
  EXPECT_EQ(Manager().levelNum().Value(), 2);
  EXPECT_TRUE(SameAmount(Coins(), 120));
  EXPECT_TRUE(SameAmount(Logic().coinRewardPerBite(), 40)) << "earning 10 x 2 per insect, grown x2";
  EXPECT_TRUE(SameAmount(Manager().currentGameInfo()->gameDataWrapper->numberData.FinalCost(), 100));
  // A restart resumes the level at its own numbers.
  Launch(2);
  EXPECT_TRUE(SameAmount(Manager().currentGameInfo()->gameDataWrapper->numberData.FinalCost(), 100));
}

}  // namespace
}  // namespace nibblewick::testing
