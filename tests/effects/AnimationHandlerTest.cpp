// The person's random turning: first placement, one turn per call, the weighted side choice.
#include "effects/AnimationHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "../engine/EngineFixture.h"
#include "effects/AnimationData.h"

namespace nibblewick {
namespace {

using StateType = AnimationHandler::StateType;

// Gives each test a person whose handler knows four states, each registered with the animator too,
// so a state the handler switches to exists there. The listener records every raised event in
// played, which the tests compare with the handler's current state.
class AnimationHandlerTest : public engine::testing::EngineTest {
 protected:
  AnimationHandlerTest() {
    engine::GameObject& person = Make("Person");
    auto& animator = person.AddComponent<engine::Animator>();
    handler = &person.AddComponent<AnimationData>().animationHandler;
    handler->animator = engine::Ref<engine::Animator>(&animator);
    // Each name expands to one parameter, one turn animation and three idle variants: "Left" gives
    // LeftId, LeftTurn and Left0 to Left2. The integer starts at -1, outside the valid picks 0 to
    // 2, so a test that reads 0 to 2 knows the handler wrote it.
    const struct {
      StateType type;
      const char* name;
    } kinds[] = {{StateType::Right, "Right"},
                 {StateType::Center_L, "CenterL"},
                 {StateType::Left, "Left"},
                 {StateType::Center_R, "CenterR"}};
    for (const auto& k : kinds) {
      AnimationHandler::State s{k.type,
                                std::string(k.name) + "Id",
                                std::string(k.name) + "Turn",
                                {std::string(k.name) + "0", std::string(k.name) + "1", std::string(k.name) + "2"}};
      animator.AddState(s.startingAnimation);
      for (const auto& a : s.animations) animator.AddState(a);
      animator.AddInteger(s.parameterName, -1);
      handler->states.push_back(s);
    }
    handler->onAnimationPlay.Add([this](const AnimationHandler::State& s) { played.push_back(s.stateType); });
  }
  engine::Animator& Controller() { return *handler->animator; }

  // Points into the AnimationData component on the person, so it is valid only while that
  // component lives.
  AnimationHandler* handler = nullptr;
  std::vector<StateType> played;
};

TEST_F(AnimationHandlerTest, FirstCallPlacesOnTheCentreWithoutTheEvent) {
  handler->RandomPlay();
  ASSERT_TRUE(handler->currentState().has_value());
  EXPECT_EQ(handler->currentState()->stateType, StateType::Center_L);
  EXPECT_TRUE(played.empty());
  // The variant is a random pick, so any of the three passes. CenterLTurn would not: the first
  // placement goes straight to an idle variant.
  const std::string& state = Controller().CurrentStateName();
  EXPECT_TRUE(state == "CenterL0" || state == "CenterL1" || state == "CenterL2") << state;
  const int id = Controller().GetInteger("CenterLId");
  EXPECT_GE(id, 0);
  EXPECT_LE(id, 2);
}

TEST_F(AnimationHandlerTest, EachLaterCallTurnsOnceAndRaisesTheEvent) {
  handler->RandomPlay();
  handler->RandomPlay();
  ASSERT_EQ(played.size(), 1u);
  const StateType side = played[0];
  ASSERT_TRUE(side == StateType::Left || side == StateType::Right);
  const char* prefix = side == StateType::Left ? "Left" : "Right";
  EXPECT_EQ(Controller().CurrentStateName(), std::string(prefix) + "Turn");
  const int id = Controller().GetInteger(std::string(prefix) + "Id");
  EXPECT_GE(id, 0);
  EXPECT_LE(id, 2);

  // The third call must go back to the centre that belongs to the side just shown: Left leads to
  // Center_L, Right to Center_R.
  handler->RandomPlay();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1], side == StateType::Left ? StateType::Center_L : StateType::Center_R);
}

TEST_F(AnimationHandlerTest, SidesAreWeightedAndEverySideReturnsToItsOwnCentre) {
  // A fixed seed makes the draws repeatable, so the statistical check at the end gives the same
  // result on every run.
  engine.GetRandom().Seed(7);
  handler->RandomPlay();
  constexpr int kTurns = 4000;
  for (int i = 0; i < kTurns; ++i) handler->RandomPlay();
  int lefts = 0;
  // The first placement raises no event, so played starts with a side: sides sit at even indexes
  // and their centres at odd ones. 4000 turns therefore hold 2000 side draws. Writing i + 1 < size
  // also avoids unsigned underflow on an empty list.
  for (std::size_t i = 0; i + 1 < played.size(); i += 2) {
    const StateType side = played[i];
    ASSERT_TRUE(side == StateType::Left || side == StateType::Right) << i;
    EXPECT_EQ(played[i + 1], side == StateType::Left ? StateType::Center_L : StateType::Center_R) << i;
    lefts += side == StateType::Left ? 1 : 0;
  }
  // 49 of 100 draws pick Left; 2000 draws put the share within about 2.3 points of it (2 sigma).
  EXPECT_NEAR(static_cast<double>(lefts) / (kTurns / 2), 0.49, 0.023);
}

TEST_F(AnimationHandlerTest, AMissingStateIsLoggedAndChangesNothing) {
  // Center_L is the state the first call places the person in, so without it that call has nothing
  // to enter.
  std::erase_if(handler->states, [](const auto& s) { return s.stateType == StateType::Center_L; });
  handler->RandomPlay();
  EXPECT_FALSE(handler->currentState().has_value());
}

}  // namespace
}  // namespace nibblewick
