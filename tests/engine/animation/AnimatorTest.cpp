// AnimatorTest.cpp: parameter-driven transitions, triggers, exit times, speed and the state
// change event.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::engine::testing {
namespace {

using Mode = Animator::ConditionMode;

// Most tests start from the two-state animator built here and read the event's record in changes;
// the parameterised fixtures below derive from it too.
class AnimatorTest : public EngineTest {
 protected:
  // "Walk" (default, 1 s loop) and "Eat" (2 s loop), switched by the bool "eat".
  Animator& Termite() {
    auto& a = Make("Termite").AddComponent<Animator>();
    a.AddState("Walk");
    a.AddState("Eat", 2);
    a.AddBool("eat");
    // States and parameters come first, because AddTransition refuses names it does not know. The
    // last field is the exit time; left empty, the transition may fire at any point of the state.
    a.AddTransition({"Walk", "Eat", {{"eat", Mode::If}}, {}});
    a.AddTransition({"Eat", "Walk", {{"eat", Mode::IfNot}}, {}});
    a.onStateChanged.Add([this](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    return a;
  }

  std::vector<std::pair<std::string, std::string>> changes;
};

TEST_F(AnimatorTest, ABoolParameterSwitchesStatesAndRaisesTheEvent) {
  Animator& a = Termite();
  EXPECT_EQ(a.CurrentStateName(), "Walk");
  // With the bool still false no transition applies, so the event must stay silent. Entering the
  // default state raises nothing either.
  Frames(5);
  EXPECT_TRUE(changes.empty());
  a.SetBool("eat", true);
  EXPECT_TRUE(a.GetBool("eat"));
  Frames(1);
  EXPECT_TRUE(a.IsInState("Eat"));
  // The frame that switches does not also advance the new state, so its time is exactly zero.
  EXPECT_EQ(a.NormalizedTime(), 0.0f);
  a.SetBool("eat", false);
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "Walk");
  const std::vector<std::pair<std::string, std::string>> expected = {{"Walk", "Eat"}, {"Eat", "Walk"}};
  EXPECT_EQ(changes, expected);
}

// fires tells whether one frame with the given value leads from Center to Left.
struct IntCase {
  Mode mode;
  int threshold;
  int value;
  bool fires;
};

// AnimatorTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IntConditionTest : public AnimatorTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntConditionTest, IntegerConditionsCompareWithTheirThreshold) {
  const IntCase& c = GetParam();
  auto& a = Make("Person").AddComponent<Animator>();
  a.AddState("Center");
  a.AddState("Left");
  a.AddInteger("variant", -100);
  // The empty source names no particular state; here the transition leaves Center, the first state
  // added and so the default.
  a.AddTransition({"", "Left", {{"variant", c.mode, c.threshold}}, {}});
  a.SetInteger("variant", c.value);
  EXPECT_EQ(a.GetInteger("variant"), c.value);
  Frames(1);
  EXPECT_EQ(a.IsInState("Left"), c.fires);
}

// Each mode gets one value that fires and one that does not, right at the threshold of 2. Greater
// and Less are strict: a value of 2 fires neither.
INSTANTIATE_TEST_SUITE_P(Modes, IntConditionTest,
                         ::testing::Values(IntCase{Mode::Equals, 2, 2, true}, IntCase{Mode::Equals, 2, 3, false},
                                           IntCase{Mode::NotEqual, 2, 3, true}, IntCase{Mode::NotEqual, 2, 2, false},
                                           IntCase{Mode::Greater, 2, 3, true}, IntCase{Mode::Greater, 2, 2, false},
                                           IntCase{Mode::Less, 2, 1, true}, IntCase{Mode::Less, 2, 2, false}));

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp) {
  auto& a = Make("Fly").AddComponent<Animator>();
  a.AddState("Fly");
  a.AddState("Eat");
  a.AddTrigger("land");
  a.AddTransition({"Fly", "Eat", {{"land", Mode::If}}, {}});
  // Both directions test the same trigger. The transition that fires uses it up, so the way back
  // needs a new SetTrigger.
  a.AddTransition({"Eat", "Fly", {{"land", Mode::If}}, {}});
  a.SetTrigger("land");
  Frames(3);
  EXPECT_EQ(a.CurrentStateName(), "Eat");
  a.SetTrigger("land");
  // Withdraws the trigger before a frame has seen it, so the animator stays in Eat.
  a.ResetTrigger("land");
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "Eat");
}

struct SpeedCase {
  float speed;
  int frames;
  float normalizedTime;  // in the 2 s "Eat" state
};

class SpeedTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTest, SpeedScalesTheStatesTime) {
  const SpeedCase& c = GetParam();
  Animator& a = Termite();
  a.Play("Eat");
  a.SetSpeed(c.speed);
  // Eat is left as soon as the bool is false, so without this line the first frame would go back
  // to Walk and the time read would be that state's.
  a.SetBool("eat", true);
  Frames(c.frames);
  EXPECT_NEAR(a.NormalizedTime(), c.normalizedTime, 1e-4f);
}

// At speed 5 the 2 s loop has run 2.5 times, and the time says so: it keeps counting past 1
// instead of wrapping. Speed 0 is accepted and holds the state still.
INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTest,
                         ::testing::Values(SpeedCase{1, 60, 0.5f}, SpeedCase{0.2f, 60, 0.1f}, SpeedCase{5, 60, 2.5f},
                                           SpeedCase{0, 60, 0}));

TEST_F(AnimatorTest, AnExitTimeWaitsForTheStateToPlayOut) {
  auto& a = Make("Puff").AddComponent<Animator>();
  a.AddState("Pop", 0.5f, false);
  a.AddState("Idle");
  // A transition without conditions is accepted because it has an exit time; 1.0 is one full
  // length of the state.
  a.AddTransition({"Pop", "Idle", {}, 1.0f});
  // Pop lasts 0.5 s, or 30 frames, so 29 frames reach about 0.97. The two frames after that pass
  // the end with one to spare, so rounding in the summed time can't matter.
  Frames(29);
  EXPECT_EQ(a.CurrentStateName(), "Pop");
  EXPECT_LT(a.NormalizedTime(), 1.0f);
  Frames(2);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesOnlyWarn) {
  Animator& a = Termite();
  // Play takes effect in the call, with no frame needed; the second argument is the starting point
  // as a fraction of the state's length.
  a.Play("Eat", 0.5f);
  EXPECT_EQ(a.CurrentStateName(), "Eat");
  EXPECT_EQ(a.NormalizedTime(), 0.5f);
  // Must be in place before the calls below, whose warnings it collects.
  ScopedLogCapture log;
  a.Play("Dance");
  // Setters check the type as well as the name: eat exists, but as a bool.
  a.SetInteger("eat", 3);
  a.SetBool("hungry", true);
  EXPECT_EQ(a.CurrentStateName(), "Eat");
  // An unknown parameter reads as false, and the set before it did not create one.
  EXPECT_FALSE(a.GetBool("hungry"));
  EXPECT_TRUE(log.Sink().Has(LogLevel::Warning, "Animator: no state named Dance"));
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Warning, "parameter eat is of type bool, not int"));
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Warning, "parameter hungry does not exist"));
}

TEST_F(AnimatorTest, MalformedDeclarationsAreRefused) {
  Animator& a = Termite();
  // Declared so that the rows using count and go fail on their kind of test and not on an unknown
  // name.
  a.AddInteger("count");
  a.AddTrigger("go");
  const std::vector<Animator::Transition> bad = {
      {"Walk", "Fly", {{"eat", Mode::If}}, {}},       // unknown target
      {"Run", "Eat", {{"eat", Mode::If}}, {}},        // unknown source
      {"Walk", "Eat", {{"hungry", Mode::If}}, {}},    // unknown parameter
      {"Walk", "Eat", {{"eat", Mode::Greater}}, {}},  // int test on a bool
      {"Walk", "Eat", {{"count", Mode::If}}, {}},     // bool test on an int
      {"Walk", "Eat", {{"go", Mode::IfNot}}, {}},     // a trigger is only ever tested as set
      {"Walk", "Eat", {}, {}},                        // would fire every frame
  };
  for (const auto& t : bad) EXPECT_THROW(a.AddTransition(t), ArgumentError) << t.from << " -> " << t.to;
  // State and parameter names must be unique, a speed may not be negative, and the default state
  // must exist.
  EXPECT_THROW(a.AddState("Walk"), ArgumentError);
  EXPECT_THROW(a.AddBool("eat"), ArgumentError);
  EXPECT_THROW(a.SetSpeed(-1), ArgumentError);
  EXPECT_THROW(a.SetDefaultState("Fly"), ArgumentError);
}

TEST_F(AnimatorTest, ACopyStartsInTheDefaultStateWithDefaultParameters) {
  Animator& a = Termite();
  a.SetDefaultState("Eat");
  a.SetBool("eat", true);
  a.SetSpeed(0.2f);
  Frames(1);
  // Taken while the original is in use, with its bool set and its speed changed, to show what
  // carries over. The default state and the speed do; the bool's value and the time in the state
  // start afresh.
  auto& copy = *engine.Instantiate(a.gameObject()).GetComponent<Animator>();
  EXPECT_EQ(copy.CurrentStateName(), "Eat");
  EXPECT_FALSE(copy.GetBool("eat"));
  EXPECT_EQ(copy.Speed(), 0.2f);
  EXPECT_EQ(copy.NormalizedTime(), 0.0f);
}

// Copies share their states and transitions until one adds to them: what either adds after the
// copy is its own.
TEST_F(AnimatorTest, StatesAndTransitionsAddedAfterACopyStayWithTheAnimatorThatAddedThem) {
  Animator& original = Termite();
  auto& copy = *engine.Instantiate(original.gameObject()).GetComponent<Animator>();
  copy.AddState("Fly");
  copy.AddTrigger("fly");
  copy.AddTransition({"Walk", "Fly", {{"fly", Mode::If}}, {}});
  // Both sides add something, since sharing could leak either way: from the copy to the original
  // or back.
  original.AddState("Rest");
  EXPECT_TRUE(copy.HasState("Fly"));
  EXPECT_FALSE(copy.HasState("Rest"));
  EXPECT_TRUE(original.HasState("Rest"));
  EXPECT_FALSE(original.HasState("Fly"));
  // Each animator gets a different parameter, so the same frame must take them to different
  // states.
  copy.SetTrigger("fly");
  original.SetBool("eat", true);
  Frames(1);
  EXPECT_EQ(copy.CurrentStateName(), "Fly");
  EXPECT_EQ(original.CurrentStateName(), "Eat");
  // Back to Walk, where the transition to Eat declared before the copy applies. The trigger was
  // used up on the way to Fly, so only the copy's own bool can fire now.
  copy.Play("Walk");
  copy.SetBool("eat", true);
  Frames(1);
  EXPECT_EQ(copy.CurrentStateName(), "Eat") << "the shared transitions still fire in the copy";
}

}  // namespace
}  // namespace nibblewick::engine::testing
