// The bug game on the real bedroom scene: completion, the walks of a round, fleeing from where
// a bug stands, restored start points, speed, the saved record and leaving the level.
#include "games/bug/BugGameLogic.h"

#include <gtest/gtest.h>

#include <set>

#include "../PersonGameFixture.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Tween.h"
#include "persistence/DataManager.h"
#include "scenes/BugScene.h"

namespace nibblewick::testing {
namespace {

// Plays the level built by BuildBugScene on the data of bug.json and follows bugs through their
// states, waypoint lists, payments and the record under progress_bugGame. A test calls Start, or
// Build with LoadGame and LoadLevelData, and what loading has to find, such as a stored record, is
// put in place before that. RunUntil and Driver().RunFrames then pass the time, while the
// fixture's payments, completions and progress collect what the logic's events report. First reads
// the logic's bug list, so it needs a loaded level with at least one bug.
class BugGameTest : public PersonGameTest<BugGameLogic> {
 protected:
  BugGameTest() : PersonGameTest("bug.json", scenes::BuildBugScene) {}
  Bug& First() { return *logic->bugs.front(); }
  engine::Vector3 Feet(Bug& b) { return b.traveler->transform().Position(); }
};

TEST_F(BugGameTest, TenSpotsCompleteAtTheEleventhBiteAndTheRecordGoes) {
  // A failed ASSERT inside the helper returns from the helper alone; the wrapper ends this test as
  // well.
  ASSERT_NO_FATAL_FAILURE(ExpectTenSpotsToCompleteAtTheEleventhBite("progress_bugGame"));
  // Bites that end after the level pay nothing more; bugs back at rest raise completion again.
  ASSERT_TRUE(RunUntil([&] { return completions > 1; }, 60 * 60));
  EXPECT_EQ(payments, 11);
  EXPECT_FALSE(DataManager::HasKey("progress_bugGame"));
}

TEST_F(BugGameTest, TheRoundListGrowsByOneWaypointPerSpot) {
  data->hungerData.raws.front().totalPartProcessInEachRound = 3;
  Start(1, 3, -1, true);
  Bug& bug = First();
  const int hitPoints = static_cast<int>(logic->BugHitPoints.size());
  for (int bite = 1; bite <= 3; ++bite) {
    // The state alone would already hold for the bite before, which is still going on when the
    // next pass starts, so biteCount tells the bites apart.
    ASSERT_TRUE(RunUntil([&] { return bug.state == Bug::State::biting && bug.biteCount == bite; }, 60 * 60)) << bite;
    // A spot is added behind the hit points and the earlier ones stay: hitPoints + 1, + 2, then +
    // 3.
    EXPECT_EQ(bug.waypointsGroup->Count(), hitPoints + bite) << bite;
  }
  // After the round's last bite the list holds the way out only.
  ASSERT_TRUE(RunUntil([&] { return bug.state == Bug::State::movint_towords_rest; }, 60 * 10));
  EXPECT_EQ(bug.waypointsGroup->Count(), static_cast<int>(logic->BugReturnPoint_R.size()));
}

TEST_F(BugGameTest, AShooedBugWalksOutFromWhereItStandsToTheLastWayOutPoint) {
  Start(1, 3, -1, true);
  Bug& bug = First();
  // From index 2 on the bug is well under way, so the place it flees from is not the start of its
  // route.
  ASSERT_TRUE(RunUntil(
      [&] { return bug.state == Bug::State::moving_towords_target && bug.traveler->CurrentIndex() >= 2; }, 600));
  const engine::Vector3 standing = Feet(bug);
  const engine::Vector3 spot = bug.pimple->transform().Position();
  bug.FlyAwayFromTarget();
  EXPECT_EQ(bug.state, Bug::State::movint_towords_rest);
  EXPECT_EQ(bug.waypointsGroup->Position(0), standing);
  // Read before the walk, because the bug's next trip gives it a new waypoint list.
  const engine::Vector3 last = bug.waypointsGroup->Position(bug.waypointsGroup->Count() - 1);
  ASSERT_TRUE(RunUntil([&] { return bug.state != Bug::State::movint_towords_rest; }, 60 * 30));
  EXPECT_EQ(payments, 0);
  // Back at rest it has set off on a new trip from the first hit point; its walk ended out there.
  EXPECT_GT(engine::Vector3::Distance(last, spot), 0.5f);
  EXPECT_GT(std::fabs(last.x), 1.0f);
}

TEST_F(BugGameTest, ATurnSendsApproachingAndBitingBugsOutAndLeavesTheOthers) {
  Start(4, 5, -1, true);
  const Bug::State before[] = {Bug::State::moving_towords_target, Bug::State::biting, Bug::State::movint_towords_rest,
                               Bug::State::idle_no_target};
  // Writing a state by hand leaves the waypoint lists alone, so a changed count can only come from
  // the turn.
  std::vector<int> counts;
  for (const auto& bug : logic->bugs) counts.push_back(bug->waypointsGroup->Count());
  TurnThePersonWithInsectsIn(before);
  EXPECT_EQ(logic->bugs[0]->state, Bug::State::movint_towords_rest);
  EXPECT_EQ(logic->bugs[1]->state, Bug::State::movint_towords_rest);
  EXPECT_FALSE(logic->bugs[0]->isGoingTowardsPlayer);
  // Bug 2 had this state before the turn too; its unchanged waypoint count is what shows that it
  // got no new way out.
  EXPECT_EQ(logic->bugs[2]->state, Bug::State::movint_towords_rest);
  EXPECT_EQ(logic->bugs[2]->waypointsGroup->Count(), counts[2]);
  EXPECT_EQ(logic->bugs[3]->state, Bug::State::idle_no_target);
  EXPECT_EQ(logic->bugs[3]->waypointsGroup->Count(), counts[3]);
  // Half a second runs past the 0.1 s of the second bug's pending bite, whose callback would
  // report a failure.
  Driver().RunFrames(30);
}

TEST_F(BugGameTest, RestoredBugsStartAtAnyWaypointOfTheirFirstTrip) {
  std::set<int> starts;
  for (std::uint64_t seed = 1; seed <= 40 && starts.size() < 5; ++seed) {
    Build(1, seed);
    logic->LoadGame();
    logic->LoadLevelData();
    starts.insert(First().traveler->StartIndex());
  }
  // Comparing whole sets also catches a start index outside 0 to 4, which the count of five in the
  // loop would let through.
  EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(BugGameTest, SpeedFiveWithMultiplierOneWalksOneUnitPerSecond) {
  Start(2);
  logic->speedMultiplier = 1;
  data->speedData.value = 5;
  logic->OnSpeedDataUpdated();
  EXPECT_FLOAT_EQ(logic->BugSpeed(), 1.0f);
  for (auto& b : logic->bugs) EXPECT_FLOAT_EQ(b->traveler->MoveSpeed(), 1.0f);
  logic->OnNumberDataUpdated();
  // The update adds one bug to the two, though numberData still says 2, and the newcomer must have
  // the changed speed as well.
  EXPECT_EQ(logic->bugs.size(), 3u);
  EXPECT_FLOAT_EQ(logic->bugs.back()->traveler->MoveSpeed(), 1.0f);
}

TEST_F(BugGameTest, ASavedCountIsRestoredAndADamagedOneIsSetAside) {
  // A count of 13 is one more than the 12 spots and is refused like a negative one. A missing
  // totalBug is accepted, one of the wrong type is not.
  const struct {
    const char* text;
    int restored;
    bool damaged;
  } cases[] = {
      {R"({"levelId":"bugGame","totalBug":0,"totalBite":7})", 7, false},
      {R"({"levelId":"bugGame","totalBug":0,"totalBite":-40})", 0, true},
      {R"({"levelId":"bugGame","totalBug":0,"totalBite":13})", 0, true},
      {R"({"levelId":"bugGame","totalBite":3})", 3, false},
      {R"({"levelId":"bugGame","totalBug":"none","totalBite":3})", 0, true},
      {"{not json", 0, true},
  };
  for (const auto& c : cases) {
    DataManager::SetString("progress_bugGame", c.text);
    // A copy set aside by the case before would otherwise be taken for this one's.
    DataManager::DeleteKey("progress_bugGame.corrupt");
    engine::ScopedLogCapture log;
    // The list lives in the fixture and outlasts Start, so old reports have to go first.
    progress.clear();
    Start(0);
    EXPECT_EQ(logic->bugGameProgressData.totalBite, c.restored) << c.text;
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), static_cast<float>(c.restored) / 12) << c.text;
    EXPECT_EQ(log.Sink().HasContaining(engine::LogLevel::Error, "Data load error "), c.damaged) << c.text;
    EXPECT_EQ(DataManager::GetString("progress_bugGame.corrupt"), c.damaged ? c.text : "") << c.text;
  }
}

TEST_F(BugGameTest, ANumberWhereTheRecordBelongsIsSetAside) {
  DataManager::SetInt("progress_bugGame", 5);
  engine::ScopedLogCapture log;
  Start(0);
  EXPECT_EQ(logic->bugGameProgressData.totalBite, 0);
  EXPECT_TRUE(log.Sink().HasContaining(engine::LogLevel::Error, "Data load error "));
  EXPECT_EQ(DataManager::GetString("progress_bugGame.corrupt"), "5");
}

TEST_F(BugGameTest, LeavingTheLevelEndsThePoseTimerChain) {
  Start(2);
  data->additionGameData.value = 0.5f;  // below two bite times: the wait stays at 8 s
  EXPECT_FLOAT_EQ(logic->PoseWaitSeconds(), 8.0f);
  engine_->Scenes().Register(1, "Empty", [](engine::Scene&) {});
  engine_->Scenes().LoadScene(1);
  Driver().RunFrames(2);
  EXPECT_EQ(engine_->Tweens().Count(), 0u);
  // Twenty seconds cover two waits of 8 s, so a timer left running would fire here with its scene
  // gone.
  Driver().RunFrames(60 * 20);
}

TEST_F(BugGameTest, TheLevelEndsUnderEverySeedWhileThePersonTurnsAsOftenAsItCan) { ExpectTheLevelToEndUnderSeeds(8); }

TEST_F(BugGameTest, EveryPaidBiteIsStoredAtOnce) { ExpectEveryPaidBiteToBeStoredAtOnce("progress_bugGame"); }

}  // namespace
}  // namespace nibblewick::testing
