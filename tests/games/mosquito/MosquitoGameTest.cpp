// The mosquito game on the real bedroom scene: completion, the shared spot order, fleeing,
// restored start points; and the person's spots and slide.
#include "games/mosquito/MosquitoGameLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "../../persistence/CommitLogStore.h"
#include "../PersonGameFixture.h"
#include "persistence/DataManager.h"
#include "scenes/MosquitoScene.h"

namespace nibblewick::testing {
namespace {

// Loads a mosquito level, advances it by counted frames and checks the states, spots, coins and
// saved record that come out. A test builds the level with Build or Start, or hands the whole run
// to a shared Expect helper, then steps it with RunUntil or RunFrames and reads the insects in
// logic->bugs. A test that needs its own store or tuning values puts them in place before the
// level loads. Some tests call a transition such as FlyAwayFromTarget directly, so a state can
// change without a frame passing.
class MosquitoGameTest : public PersonGameTest<MosquitoGameLogic> {
 protected:
  MosquitoGameTest() : PersonGameTest("mosquito.json", scenes::BuildMosquitoScene) {}
  // Dereferences the front element unchecked, so a level with at least one mosquito must be loaded
  // first.
  Mosquito& First() { return *logic->bugs.front(); }
};

TEST_F(MosquitoGameTest, TenSpotsCompleteAtTheEleventhBiteAndRestRaisesItAgain) {
  // A fatal assertion only returns from the helper it fails in; the wrapper ends this test too,
  // before First() is used on a level in an unknown state.
  ASSERT_NO_FATAL_FAILURE(ExpectTenSpotsToCompleteAtTheEleventhBite("progress_mosquitoGame"));

  Mosquito& m = First();
  m.state = Mosquito::State::movint_towords_rest;
  logic->OnMosquitReachedRestPoint(m);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(m.state, Mosquito::State::movint_towords_rest);  // no new trip
  EXPECT_EQ(payments, 11);
}

// Each paid bite and the count that paid it are one commit, unthrottled.
TEST_F(MosquitoGameTest, EveryPaidBiteIsStoredInTheCommitOfItsCoin) {
  // The unique_ptr on the next line takes ownership; this raw pointer is only for reading the
  // commits and is valid while the store stays installed.
  auto* store = new CommitLogStore();
  DataManager::InstallStore(std::unique_ptr<engine::PreferencesStore>(store));
  Build(3, 3);
  // Writing a "coins" key inside the reward event marks the commit that carries the coin, so
  // CommitsOf can pick it out later.
  logic->onCoinRewardReceived.Add(
      [](engine::Vector3, MyCurrency::IdleCurrency) { DataManager::SetString("coins", "paid"); });
  logic->LoadGame();
  logic->LoadLevelData();
  ASSERT_TRUE(RunUntil([&] { return payments >= 3; }, 60 * 60 * 5));
  const auto commits = store->CommitsOf("coins");
  // Compared with payments rather than 3, because several mosquitoes may be paid in the frame that
  // ends the run. Two coins sharing one commit would make the count too small.
  ASSERT_EQ(static_cast<int>(commits.size()), payments);
  for (const auto& commit : commits) {
    EXPECT_NE(std::find(commit.begin(), commit.end(), "progress_mosquitoGame"), commit.end());
  }
}

TEST_F(MosquitoGameTest, SpotsAreHandedOutInOneShuffledOrderThatStartsAgain) {
  Build(1);
  Person& person = *logic->person;
  const int n = person.SpotCount();
  std::vector<Pimple*> order;
  // Two full rounds: with 4 spots, draws 0 to 3 must differ and draw 4 must equal draw 0. Stopping
  // at a multiple of the count also leaves the order at its start, which the checks on order[0]
  // and order[1] below rely on.
  for (int i = 0; i < 2 * n; ++i) order.push_back(person.GetPimplePosition());
  EXPECT_EQ(std::set<Pimple*>(order.begin(), order.begin() + n).size(), static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i + n)]);
  // Two mosquitoes starting one after the other take consecutive spots of that order.
  logic->LoadGame();
  data->numberData.value = 2;
  logic->LoadLevelData();
  EXPECT_EQ(logic->bugs[0]->pimple.Get(), order[0]);
  EXPECT_EQ(logic->bugs[1]->pimple.Get(), order[1]);
}

TEST_F(MosquitoGameTest, ATurnSendsApproachingAndBitingMosquitoesOutAndLeavesTheOthers) {
  Start(4, 3, -1, true);
  const Mosquito::State before[] = {Mosquito::State::moving_towords_target, Mosquito::State::biting,
                                    Mosquito::State::movint_towords_rest, Mosquito::State::idle_no_target};
  std::vector<engine::Vector3> lastPoints;
  // Positions are copied before the turn, so a mosquito that should be left alone but gets a new
  // path shows up as a changed end point.
  for (const auto& mosquito : logic->bugs) lastPoints.push_back(mosquito->wayPoints.back()->Position());
  TurnThePersonWithInsectsIn(before);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(logic->bugs[i]->state, Mosquito::State::movint_towords_rest) << i;
    EXPECT_FALSE(logic->bugs[i]->isGoingTowardsPlayer) << i;
  }
  for (std::size_t i = 2; i < 4; ++i) {
    EXPECT_EQ(logic->bugs[i]->state, before[i]) << i;
    EXPECT_EQ(logic->bugs[i]->wayPoints.back()->Position(), lastPoints[i]) << i;
  }
  Driver().RunFrames(30);
  // A bite cut short by the turn must not pay afterwards.
  EXPECT_EQ(payments, 0);
}

TEST_F(MosquitoGameTest, RestoredMosquitoesStartAtAnyOfTheirFourPathPoints) {
  std::set<int> starts;
  for (std::uint64_t seed = 1; seed <= 40 && starts.size() < 4; ++seed) {
    Start(1, seed);
    const int start = First().mosquito->StartIndex();
    starts.insert(start);
    // Placed on that point of its path, not wherever the template stood.
    const engine::Vector3 point = First().wayPoints[static_cast<std::size_t>(start)]->Position();
    EXPECT_LT(engine::Vector3::Distance(First().mosquito->transform().Position(), point), 1e-4f) << seed;
  }
  EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));
  // Starting on the spot itself means biting at once.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Start(1, seed);
    // Index 3 is the spot itself. The loop above stops early only after seeing all four starts, so
    // when its check holds, a matching seed lies within this range; the break keeps that level for
    // the checks below.
    if (First().mosquito->StartIndex() != 3) continue;
    Driver().RunFrames(2);
    EXPECT_EQ(First().state, Mosquito::State::biting);
    break;
  }
  // Later trips come from the first approach point again.
  First().SetOutOfBed();
  ASSERT_TRUE(RunUntil([&] { return First().state == Mosquito::State::moving_towords_target; }, 60 * 20));
  EXPECT_EQ(First().mosquito->StartIndex(), 0);
}

TEST_F(MosquitoGameTest, ABiteSwellsItsSpotAndATurnSlidesThePerson) {
  Start(1, 3, -1, true);
  Mosquito& m = First();
  ASSERT_TRUE(RunUntil([&] { return m.state == Mosquito::State::biting; }, 60 * 20));
  engine::GameObject& swelling = *m.pimple->PimpleGO;
  EXPECT_TRUE(swelling.ActiveSelf());
  Driver().RunFrames(70);
  const float scale = swelling.transform().LocalScale().x;
  EXPECT_GE(scale, 1.0f);
  EXPECT_LE(scale, 1.75f);

  AnimationHandler& turning = logic->person->animationHandler->animationHandler;
  turning.RandomPlay();
  // The side is picked at random, so it is read back here to know the sign of the expected slide.
  const bool left = turning.currentState()->stateType == AnimationHandler::StateType::Left;
  EXPECT_EQ(m.state, Mosquito::State::movint_towords_rest);
  Driver().RunFrames(60 * 4 + 2);
  EXPECT_FLOAT_EQ(logic->person->MainT->LocalPosition().x, left ? -0.3f : 0.3f);
}

// A crowd on one spot takes few distinct poses (the renderer draws a repeated pose once); one
// that takes off hovers again.
TEST_F(MosquitoGameTest, MosquitoesBitingOneSpotHoldStillInAFewHeadings) {
  // No bite may end before the last of the 24 mosquitoes lands, or they would never all be biting
  // at once.
  for (GamePredefineDataForHunger::Raw& row : data->hungerData.raws) row.biteTime = 1e6f;
  Start(24, 3, 2, true);
  ASSERT_TRUE(RunUntil(
      [&] {
        return std::all_of(logic->bugs.begin(), logic->bugs.end(),
                           [](const auto& m) { return m->state == Mosquito::State::biting; });
      },
      60 * 60));
  const engine::Vector3 rest = First().hover->transform().LocalPosition();
  std::set<std::pair<Pimple*, std::vector<float>>> poses;
  for (const auto& m : logic->bugs) {
    EXPECT_EQ(m->hover->transform().LocalPosition(), rest);
    const engine::Quaternion q = m->mosquito->transform().Rotation();
    // A pose is the spot plus the exact rotation, so tiny differences in heading count as separate
    // poses; 24 mosquitoes may show at most 12.
    poses.insert({m->pimple.Get(), {q.x, q.y, q.z, q.w}});
  }
  EXPECT_LE(poses.size(), logic->bugs.size() / 2);

  First().FlyAwayFromTarget();
  Driver().RunFrames(20);
  EXPECT_NE(First().hover->transform().LocalPosition(), rest);
}

TEST_F(MosquitoGameTest, TheLevelEndsUnderEverySeedWhileThePersonTurnsAsOftenAsItCan) {
  ExpectTheLevelToEndUnderSeeds(8);
}

TEST_F(MosquitoGameTest, EveryPaidBiteIsStoredAtOnce) { ExpectEveryPaidBiteToBeStoredAtOnce("progress_mosquitoGame"); }

}  // namespace
}  // namespace nibblewick::testing
