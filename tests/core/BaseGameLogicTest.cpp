// The earning rule and the services every mini-game's logic shares.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/audio/AudioSource.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

// Drives a mini-game logic on a bare engine to check its reward formula, its delayed action and
// its muting. The constructor points the logic at records inside the shared data, so the data is
// declared before the engine and outlives it. Tests that need time to pass step the same engine
// with a driver.
class LogicTest : public StoreTest {
 protected:
  LogicTest() {
    data->earning = IdleCurrency(5);
    logic.gameDataWrapper = data;
    logic.numberData = &data->numberData;
    logic.hungerData = &data->hungerData;
  }
  std::shared_ptr<GameDataWrapper> data = TestData(GameType::Termite_game, 0);
  engine::Engine engine{1};
  TestGameLogic& logic = engine.CreateObject("logic").AddComponent<TestGameLogic>(GameType::Termite_game, 5);
};

// The expected rewards follow 5 * 2^n for n insects: 40 for three and 20 for two.
TEST_F(LogicTest, RewardIsEarningTimesMultiplierPerInsect) {
  data->numberData.value = 3;
  logic.OnGameLoaded();
  // Repeated float products carry rounding noise in the last bits of the mantissa.
  EXPECT_DOUBLE_EQ(logic.coinRewardPerBite().RealValue(), 40);
  // The value stays 3, so going from 40 to 80 is one more multiplier step, not a recount of
  // insects.
  logic.OnNumberDataUpdated();
  EXPECT_DOUBLE_EQ(logic.coinRewardPerBite().RealValue(), 80);
  data->numberData.value = 2.9f;  // truncated: two insects
  logic.OnGameLoaded();
  EXPECT_DOUBLE_EQ(logic.coinRewardPerBite().RealValue(), 20);
  const IdleCurrency x(0.7, 12);
  // An exponent of zero or below returns the base unchanged.
  EXPECT_TRUE(BaseGameLogic::GetValueExpValue(x, 1.5f, 0).Equals(x));
  EXPECT_TRUE(BaseGameLogic::GetValueExpValue(x, 1.5f, -3).Equals(x));
}

TEST_F(LogicTest, DelayCallForManActionFillsTheListenersThenActsOnce) {
  std::vector<float> fills;
  logic.manAction.Add([&](float v) { fills.push_back(v); });
  int actions = 0;
  logic.DelayCallForManAction(3, [&] { ++actions; });
  engine::FixedStepDriver driver(engine);
  driver.RunSeconds(1.5);
  ASSERT_FALSE(fills.empty());
  EXPECT_NEAR(fills.back(), 0.5f, 0.02f);
  EXPECT_EQ(actions, 0);
  // The total is now 3.1 s, just past the 3 s delay.
  driver.RunSeconds(1.6);
  EXPECT_EQ(fills.back(), 1.0f);
  EXPECT_EQ(actions, 1);

  // With no listeners left, the action must still run while the recorded fills stay as they were.
  logic.manAction.Clear();
  const std::size_t heard = fills.size();
  logic.DelayCallForManAction(0.5f, [&] { ++actions; });
  driver.RunSeconds(1);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(fills.size(), heard);
}

TEST_F(LogicTest, MutingReachesActiveAudioSourcesOnly) {
  auto& near = logic.gameObject().CreateChild("near").AddComponent<engine::AudioSource>();
  engine::GameObject& hidden = logic.gameObject().CreateChild("hidden");
  auto& far = hidden.AddComponent<engine::AudioSource>();
  hidden.SetActive(false);
  logic.MuteAllAudioSourcesOfTheGame(true);
  EXPECT_TRUE(near.Mute());
  EXPECT_FALSE(far.Mute());
}

}  // namespace
}  // namespace nibblewick::testing
