// The flies game on its real scene: eating and shrinking, the end of a fly's rounds, restoring
// and repairing the saved record, the tap boost through the real pointer dispatch, shooing,
// spawning, and the level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../persistence/CommitLogStore.h"
#include "FliesFixture.h"
#include "engine/diagnostics/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerInput.h"
#include "games/flies/FlyBoostView.h"
#include "persistence/DataManagerRecords.h"

namespace nibblewick::testing {
namespace {

using engine::Vector3;

// Puts flies, cake parts and saved records into chosen states and checks what FliesGameLogic makes
// of them. Start loads a level at once; a test that plants a record calls Build, stores the text,
// and then calls LoadGame and LoadLevelData. The fixture sets the number of flies to 0, so NewFly
// makes the flies a test needs, and EatHere spares them the flight to their part. While Frames or
// RunUntil pass the time, an eaten part's time grows until it exceeds the bite time. The part then
// joins partsEatenByFlies, whereas a shooed fly's part goes back to the front of remainingParts.
void ExpectScale(const CakePartView& part, Vector3 expected) {
  const Vector3 s = part.transform().LocalScale();
  EXPECT_NEAR(s.x, expected.x, 1e-4f);
  EXPECT_NEAR(s.y, expected.y, 1e-4f);
  EXPECT_NEAR(s.z, expected.z, 1e-4f);
}

// Holds the fly where it is and lets it eat its part.
void EatHere(FlyBehaviour& fly) {
  // Stopped first, since a follower still under way could reach the end of its route while the fly
  // eats.
  fly.pathFollower->Stop();
  fly.SetState(FlyState::Eating);
}

// The text is read by the next LoadGame, so it has to be stored before that call.
void StoreRecordText(const std::string& text) { DataManager::SetString("fly_progress_cake", text); }

// The times stand in part order, the first for Part(0). Going through LevelProgressData gives the
// text the field names that the game reads.
std::string RecordOfTimes(const std::vector<float>& times) {
  LevelProgressData record{"cake", times, {}};
  return nlohmann::json(record).dump();
}

TEST_F(FliesTest, TheCakeHasEdibleSlicesAndStarsAndSweetsThatAreNeverEaten) {
  Start();
  auto all = logic->cakeGameLevelView->gameObject().GetComponentsInChildren<CakePartView>(true);
  int sweets = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Ids run through edible parts and sweets alike, in the order in which the search finds them.
    EXPECT_EQ(all[i]->id, static_cast<int>(i));
    if (!all[i]->IsEdible()) ++sweets;
  }
  EXPECT_GE(PartCount(), 18u);
  EXPECT_GT(sweets, 0);
  EXPECT_EQ(PartCount() + static_cast<std::size_t>(sweets), all.size());
  EXPECT_EQ(logic->remainingParts.size(), PartCount());
  EXPECT_EQ(logic->cakeGameLevelView->GetAllAParts().size(), 6u);  // the top tier's slices and the stars
}

TEST_F(FliesTest, APartShrinksWhileEatenAndFinishesOnlyOnceItsTimeIsExceeded) {
  Start();
  FlyBehaviour& fly = NewFly();
  CakePartView& part = *fly.targetPart();
  // With a bite time of 2 and steps of 0.5 the sums are exact in floating point, so the part's
  // time can be tested at exactly 2.
  fly.SetbiteTime(2);
  EatHere(fly);
  Frames(2, 0.5f);
  // After 1 s of 2 the width and depth are 1 - 1/2 = 0.5; the height does not shrink.
  ExpectScale(part, {0.5f, 1, 0.5f});
  Frames(2, 0.5f);  // time 2: not beyond the bite time yet
  ExpectScale(part, {0, 1, 0});
  EXPECT_FALSE(part.isCompleted);
  // The fifth step brings the time to 2.5, beyond the bite time.
  Frames(1, 0.5f);
  EXPECT_TRUE(part.isCompleted);
  EXPECT_FALSE(part.gameObject().ActiveSelf());
  EXPECT_EQ(logic->partsEatenByFlies.size(), 1u);
  EXPECT_EQ(fly.flyState(), FlyState::MovingBackForRest);  // one part per round at the first hunger row
}

// Whether p is where one of the children of a route point stands.
bool IsAChildOf(const engine::Transform& routePoint, Vector3 p) {
  for (int i = 0; i < routePoint.ChildCount(); ++i) {
    if (Vector3::Distance(routePoint.GetChild(i).Position(), p) < 1e-4f) return true;
  }
  return false;
}

// With several parts to a round, a fly that finishes one goes straight on to the first free part
// along a hop by the cake (two points next to it), and back to rest only after its round.
TEST_F(FliesTest, AFlyEatsItsRoundOfPartsHoppingByTheCakeThenRests) {
  for (int perRound : {1, 2, 3}) {
    SCOPED_TRACE("parts per round " + std::to_string(perRound));
    data->hungerData.raws.at(0).totalPartProcessInEachRound = perRound;
    data->additionGameData.value = 1e6f;  // the cook does not shoo
    DataManager::DeleteAllData();         // the last case's saved cake
    Start();
    FlyBehaviour& fly = NewFly();
    std::vector<CakePartView*> eaten;
    for (int part = 1; part <= perRound; ++part) {
      CakePartView* eating = fly.targetPart();
      ASSERT_NE(eating, nullptr) << part;
      // Noted before the part is finished, because the fly takes its next part from the list in
      // the very frame in which it finishes this one.
      CakePartView* firstFree = logic->remainingParts.front();
      EatHere(fly);
      ASSERT_TRUE(RunUntil([&] { return eating->isCompleted; }, 60 * 10)) << part;
      eaten.push_back(eating);
      if (part == perRound) break;
      EXPECT_EQ(fly.flyState(), FlyState::MovingTowardsCake) << part;
      EXPECT_EQ(fly.targetPart(), firstFree) << part;
      EXPECT_EQ(fly.totalPartEat, part);
      // Waypoints 1 and 2 are the hop beside the cake, and waypoint 3 is the next part itself.
      EXPECT_TRUE(IsAChildOf(*logic->points.at(0), fly.wayPoints.at(1)->Position())) << part;
      EXPECT_TRUE(IsAChildOf(*logic->points.at(0), fly.wayPoints.at(2)->Position())) << part;
      EXPECT_LT(Vector3::Distance(fly.wayPoints.at(3)->Position(), firstFree->transform().Position()), 1e-4f);
    }
    EXPECT_EQ(fly.flyState(), FlyState::MovingBackForRest);
    EXPECT_EQ(fly.targetPart(), nullptr);
    // The count covers one round, so it starts from 0 again once the fly heads for rest.
    EXPECT_EQ(fly.totalPartEat, 0);
    EXPECT_EQ(logic->partsEatenByFlies, eaten);
    EXPECT_TRUE(IsAChildOf(*logic->points.at(2), fly.wayPoints.at(3)->Position())) << "the route ends at rest";
  }
}

TEST_F(FliesTest, AFlyBackAtRestGoesAgainOnlyWhileThereAreParts) {
  Start();
  FlyBehaviour& fly = NewFly();
  fly.SetCakePart(nullptr);
  fly.SetState(FlyState::MovingBackForRest);
  // The list is emptied so that the arriving fly finds nothing to fetch, and put back afterwards
  // to show that an idle fly stays idle.
  const auto parts = logic->remainingParts;
  logic->remainingParts.clear();
  logic->OnReachedToRestPoint(fly);
  EXPECT_EQ(fly.flyState(), FlyState::idle);
  logic->remainingParts = parts;  // parts free again later do not wake it
  Frames(60);
  EXPECT_EQ(fly.flyState(), FlyState::idle);
  EXPECT_EQ(fly.targetPart(), nullptr);

  FlyBehaviour& other = NewFly();
  other.SetState(FlyState::MovingBackForRest);
  logic->OnReachedToRestPoint(other);
  // Setting off takes two steps: the arrival makes the fly ready, and the next frame gives it a
  // part and sends it out.
  EXPECT_EQ(other.flyState(), FlyState::ReadyForTarget);
  Frames(1);
  EXPECT_EQ(other.flyState(), FlyState::MovingTowardsCake);
  EXPECT_NE(other.targetPart(), nullptr);
}

TEST_F(FliesTest, RestoredTimesBeyondTheBiteTimeAreEatenAndOthersStartAgain) {
  Build();
  const float bite = BiteTime();
  // Parts 1 and 4 are beyond the bite time and count as eaten. Part 0 is exactly at it, which is
  // not enough. Parts past the fifth have no stored time and are still to be eaten.
  StoreRecordText(RecordOfTimes({bite, bite + 0.01f, 1.0f, 0, 50}));
  logic->LoadGame();
  logic->LoadLevelData();
  for (const auto& [part, eaten] :
       std::vector<std::pair<std::size_t, bool>>{{0, false}, {1, true}, {2, false}, {3, false}, {4, true}}) {
    EXPECT_EQ(Part(part).isCompleted, eaten) << part;
    EXPECT_EQ(Part(part).gameObject().ActiveSelf(), !eaten) << part;
    if (eaten) {
      EXPECT_GT(Part(part).time, bite) << part;
    } else {
      // A part-eaten time is not carried over: part 2 was stored with 1.0 and starts again from 0.
      EXPECT_EQ(Part(part).time, 0) << part;
    }
  }
  EXPECT_EQ(logic->partsEatenByFlies.size(), 2u);
  EXPECT_EQ(logic->remainingParts.size(), PartCount() - 2);
  EXPECT_EQ(logic->remainingParts.front(), &Part(0));
  EXPECT_FLOAT_EQ(logic->gameProgress(), 2.0f / static_cast<float>(PartCount()));
}

TEST_F(FliesTest, ADamagedRecordIsMendedIntoAPlayableLevel) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t eaten;
    bool keptAside;  // unreadable text is kept under ".corrupt"
  };
  // Text that reads as a record is mended in place: of -3, 100 and 0.5 only the 100 is an eaten
  // part. 1e999 does not fit a double, so that text is unreadable as a whole and is kept aside,
  // and the level starts anew.
  const std::vector<Case> cases = {
      {"negative time", RecordOfTimes({-3, 100, 0.5f}), 1, false},
      {"number beyond range", R"({"levelId":"cake","progressArray":[1e999,0],"transformDatas":[]})", 0, true},
      {"more times than pieces", RecordOfTimes(std::vector<float>(40, 0)), 0, false},
      {"not a record", R"({"levelId":"cake","progressArray":"lots"})", 0, true},
      {"not JSON", "][", 0, true},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so that parts eaten in one are not missing in the next.
    Build();
    DataManager::DeleteKey("fly_progress_cake.corrupt");
    StoreRecordText(c.text);
    logic->LoadGame();
    logic->LoadLevelData();
    EXPECT_EQ(logic->partsEatenByFlies.size(), c.eaten) << c.what;
    // Eaten and remaining parts must add up to the whole cake; a part in neither list could never
    // be finished.
    EXPECT_EQ(logic->remainingParts.size() + c.eaten, PartCount()) << c.what;
    EXPECT_FALSE(logic->isGameOver) << c.what;
    EXPECT_EQ(DataManager::HasKey("fly_progress_cake.corrupt"), c.keptAside) << c.what;
    for (std::size_t i = 0; i < PartCount(); ++i) {
      // This holds for eaten parts too: a stored 100 comes down to no more than a thousandth of a
      // second past the bite time.
      EXPECT_TRUE(Part(i).time >= 0 && Part(i).time <= BiteTime() + 1e-3f) << c.what << " " << i;
    }
    // What is saved next reads back whole.
    logic->SaveGameProgress();
    const auto saved = DataManager::GetObject<LevelProgressData>("fly_progress_cake");
    ASSERT_TRUE(saved) << c.what;
    // Whether the damaged record had too few times or too many, the saved one has one for each
    // part.
    EXPECT_EQ(saved->progressArray.size(), PartCount()) << c.what;
  }
}

TEST_F(FliesTest, ATappedFlyFliesTwiceAsFastForTwoSecondsAndCannotBeTappedMeanwhile) {
  Start();
  FlyBehaviour& fly = NewFly();
  Frames(40);  // into view
  const float speed = fly.pathFollower->Speed();
  const engine::Camera& camera = *engine::Camera::Main(*engine_);
  engine::ScopedLogCapture log;
  for (int tap = 0; tap < 2; ++tap) {  // the second lands during the boost
    engine_->Pointers().Tap(camera.WorldToScreenPoint(fly.FlyingPosition()), 1);
    Frames(1);
    // The second tap must leave the speed at twice the normal one, neither doubling it again to
    // four times nor ending the boost.
    EXPECT_FLOAT_EQ(fly.pathFollower->Speed(), 2 * speed) << tap;
    EXPECT_FALSE(fly.worldUIButton->Intractable()) << tap;
  }
  int clicks = 0;
  // The logged message counts the taps that got through to the game, which the speed alone would
  // not show.
  for (const auto& line : log.Sink().Lines()) clicks += line.message == "OnFlyClicked" ? 1 : 0;
  EXPECT_EQ(clicks, 1);
  // With the two frames of the taps this makes 121, just past the 120 frames of a boost of two
  // seconds. A second tap that restarted the boost would still show here.
  Frames(119);
  EXPECT_FLOAT_EQ(fly.pathFollower->Speed(), speed);
  EXPECT_TRUE(fly.worldUIButton->Intractable());
}

// A tap shows on the fly: the halo bursts wide, then glows smaller; a trail follows it through the
// air it flew; both go with the boost.
TEST_F(FliesTest, ATappedFlyShowsAHaloAndATrailForItsBoost) {
  Start();
  FlyBehaviour& fly = NewFly();
  Frames(40);
  auto* view = fly.gameObject().GetComponent<FlyBoostView>();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->trail.empty());
  EXPECT_FALSE(view->halo->ActiveSelf());
  EXPECT_FALSE(view->Enabled()) << "no frame visits it while no boost shows";
  // Calls the handler directly, as the way from the pointer to the fly does not matter for what is
  // shown.
  logic->OnFlyClicked(fly);
  Frames(1);
  ASSERT_TRUE(view->halo->ActiveSelf());
  const float burst = view->halo->transform().LocalScale().x;
  EXPECT_GT(burst, FlyBoostView::kGlowScale * 1.5f);
  Frames(40);
  EXPECT_NEAR(view->halo->transform().LocalScale().x, FlyBoostView::kGlowScale, 1e-3);
  int puffs = 0;
  for (const auto& puff : view->trail) {
    if (!puff->ActiveSelf()) continue;
    ++puffs;
    EXPECT_GT(engine::Vector3::Distance(puff->transform().Position(), fly.FlyingPosition()), 1e-4f) << "behind it";
  }
  // After 41 frames the whole trail is out, so no puff was skipped by the loop.
  EXPECT_EQ(puffs, static_cast<int>(view->trail.size()));
  // 1 + 40 + 80 = 121 frames since the tap, one more than the boost lasts.
  Frames(80);  // the boost is over
  EXPECT_FALSE(view->halo->ActiveSelf());
  for (const auto& puff : view->trail) EXPECT_FALSE(puff->ActiveSelf());
  EXPECT_FALSE(view->Enabled());
}

TEST_F(FliesTest, ASpeedBoughtDuringABoostIsWhatTheBoostEndsOn) {
  Start();
  FlyBehaviour& fly = NewFly();
  logic->OnFlyClicked(fly);
  data->speedData.value = 3;
  logic->OnSpeedDataUpdated();
  // The boost doubles the new speed at once. Had it kept the speed from the moment of the tap, the
  // purchase would be lost when it ends.
  EXPECT_FLOAT_EQ(fly.pathFollower->Speed(), 2 * 3 / FlyBehaviour::kSpeedDivisor);
  Frames(121);
  EXPECT_FLOAT_EQ(fly.pathFollower->Speed(), 3 / FlyBehaviour::kSpeedDivisor);
}

TEST_F(FliesTest, ShooingBeforeTheFirstEatenPartOnlyRestartsTheTimer) {
  data->additionGameData.value = 0.5f;
  Start();
  FlyBehaviour& fly = NewFly();
  std::vector<float> manProgress;
  logic->manAction.Add([&](float p) { manProgress.push_back(p); });
  // 75 frames are 1.25 s.
  Frames(75);  // the timer ran out at 0.5 s and again at 1 s
  EXPECT_EQ(fly.flyState(), FlyState::MovingTowardsCake);
  EXPECT_TRUE(logic->IsInvoking(FliesGameLogic::kShooTimer));
  EXPECT_FALSE(manProgress.empty());
  // The reports go on while no part is eaten, but they stay at 0.
  for (float p : manProgress) EXPECT_EQ(p, 0);
}

// Once a part is eaten, the cook shoos at every run of the timer: approaching and eating flies
// flee and give their parts back; the others go on.
TEST_F(FliesTest, TheCookShoosAtEveryRunOfTheTimerOnceAPartIsEaten) {
  data->additionGameData.value = 0.5f;
  Start();
  // Set by hand, so that the shooing is allowed without waiting for a part to be eaten.
  logic->isCakeFirstPartFinished = true;
  FlyBehaviour& approaching = NewFly();
  FlyBehaviour& eating = NewFly();
  EatHere(eating);
  FlyBehaviour& resting = NewFly();
  // Without a part and on its way to rest, this fly has nothing to give back and must not be
  // turned.
  resting.SetCakePart(nullptr);
  resting.SetState(FlyState::MovingBackForRest);
  CakePartView* approachingPart = approaching.targetPart();
  CakePartView* eatingPart = eating.targetPart();
  Frames(28);  // 0.47 s
  EXPECT_EQ(approaching.flyState(), FlyState::MovingTowardsCake);
  EXPECT_EQ(eating.flyState(), FlyState::Eating);
  // 32 frames in all are 0.53 s, so the timer has run out once.
  Frames(4);  // past 0.5 s
  EXPECT_EQ(approaching.flyState(), FlyState::MovingBackDueToFear);
  EXPECT_EQ(eating.flyState(), FlyState::MovingBackDueToFear);
  EXPECT_EQ(resting.flyState(), FlyState::MovingBackForRest);
  EXPECT_EQ(approaching.targetPart(), nullptr);
  EXPECT_EQ(eating.targetPart(), nullptr);
  ASSERT_GE(logic->remainingParts.size(), 2u);
  // Both parts come back to the front of the list, ahead of those not yet begun; compared as sets
  // because their order does not matter here.
  EXPECT_EQ(std::set<CakePartView*>(logic->remainingParts.begin(), logic->remainingParts.begin() + 2),
            (std::set<CakePartView*>{approachingPart, eatingPart}));
  EXPECT_TRUE(IsAChildOf(*logic->flyAwayPoints.at(0), approaching.wayPoints.at(1)->Position()));
  const std::string move = logic->animatedCharacter->animator->CurrentStateName();
  EXPECT_TRUE(move == AnimatedCharacter::kTwoHand || move == AnimatedCharacter::kOneHand ||
              move == AnimatedCharacter::kOneFast)
      << "the cook shoos with one of its moves, not " << move;

  FlyBehaviour& late = NewFly();  // sent after the first shoo: the next run sends it away too
  ASSERT_EQ(late.flyState(), FlyState::MovingTowardsCake);
  // 62 frames in all are 1.03 s, past the second run at 1 s.
  Frames(30);
  EXPECT_EQ(late.flyState(), FlyState::MovingBackDueToFear);
  EXPECT_TRUE(logic->IsInvoking(FliesGameLogic::kShooTimer));
}

TEST_F(FliesTest, AShooIntervalThatIsNoWaitLeavesTheFliesAlone) {
  // None of these is a positive, finite time: zero, a negative number, not a number and infinity.
  // No timer may be started with them.
  for (float wait : {0.0f, -2.0f, NAN, INFINITY}) {
    data->additionGameData.value = wait;
    Start();
    FlyBehaviour& fly = NewFly();
    // With the first part counted as eaten, the missing timer is the one thing left that keeps the
    // flies from being shooed.
    logic->isCakeFirstPartFinished = true;
    Frames(30);
    EXPECT_FALSE(logic->IsInvoking(FliesGameLogic::kShooTimer)) << wait;
    EXPECT_EQ(fly.flyState(), FlyState::MovingTowardsCake) << wait;
  }
}

TEST_F(FliesTest, AShooedPartKeepsItsTimeAndTheNextFlyFinishesItSooner) {
  Start();
  FlyBehaviour& first = NewFly();
  CakePartView& part = *first.targetPart();
  EatHere(first);
  Frames(60);
  const float eaten = part.time;
  FlyBehaviour& resting = NewFly();
  resting.SetCakePart(nullptr);
  resting.SetState(FlyState::MovingBackForRest);
  logic->DoFlyAwayFromCake();
  EXPECT_EQ(first.flyState(), FlyState::MovingBackDueToFear);
  EXPECT_EQ(first.targetPart(), nullptr);
  EXPECT_EQ(first.totalPartEat, 0);
  EXPECT_EQ(resting.flyState(), FlyState::MovingBackForRest);
  ASSERT_EQ(logic->remainingParts.front(), &part);
  EXPECT_FLOAT_EQ(part.time, eaten);
  // The shooed part stays as small as it was eaten, at 1 minus its share of the bite time, and
  // does not grow back.
  EXPECT_NEAR(part.transform().LocalScale().x, 1 - eaten / BiteTime(), 1e-4f);

  FlyBehaviour& next = NewFly();
  ASSERT_EQ(next.targetPart(), &part);
  EatHere(next);
  // The cast rounds down and the frame times add up with small errors, so the end is looked for
  // two frames to either side. With 4 s left that is 240 frames: not finished after 238, finished
  // after 242.
  const int framesLeft = static_cast<int>((BiteTime() - eaten) * 60);
  Frames(framesLeft - 2);
  EXPECT_FALSE(part.isCompleted);
  Frames(4);
  EXPECT_TRUE(part.isCompleted);
}

TEST_F(FliesTest, TheNumberTrackIsTruncatedWhenFliesAreSpawned) {
  // The fraction is dropped, not rounded: 2.9 gives two flies and 0.5 gives none.
  for (const auto& [value, expected] : std::vector<std::pair<float, std::size_t>>{{2.9f, 2}, {1, 1}, {0.5f, 0}}) {
    data->numberData.value = value;
    Start();
    Frames(60);
    EXPECT_EQ(logic->flies.size(), expected) << value;
  }
}

TEST_F(FliesTest, TheLastPartCompletesTheLevelAndTheRecordGoes) {
  Build();
  // Fills the list of parts early, because the record needs one time for each part before the
  // level is loaded.
  logic->cakeGameLevelView->Init();
  std::vector<float> times(PartCount(), 100);
  // All parts but the first are stored as eaten, so a single fly can end the level.
  times.front() = 0;
  StoreRecordText(RecordOfTimes(times));
  logic->LoadGame();
  logic->LoadLevelData();
  int completions = 0;
  logic->onGameLevelCompleted.Add([&] { ++completions; });
  FlyBehaviour& fly = NewFly();
  EatHere(fly);
  ASSERT_TRUE(RunUntil([&] { return logic->isGameOver; }, static_cast<int>(BiteTime() * 60) + 10));
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(logic->gameProgress(), 1);
  EXPECT_FALSE(DataManager::HasKey("fly_progress_cake"));
  // Neither a save nor an upgrade after the end may write the record back, or the finished cake
  // would be loaded again.
  logic->SaveGameProgress();
  logic->OnHungerDataUpdated();
  EXPECT_FALSE(DataManager::HasKey("fly_progress_cake"));
  Frames(600);  // flies back at rest stay idle; the shoo timer runs on harmlessly
  EXPECT_EQ(fly.flyState(), FlyState::idle);
}

// Each finished part is stored with its coin, unthrottled; so is each upgrade.
TEST_F(FliesTest, EveryFinishedPartAndEveryUpgradeSaves) {
  Start();
  FlyBehaviour& fly = NewFly();
  // A short bite time on the fly itself: 10 frames are 0.17 s, enough to go beyond 0.1.
  fly.SetbiteTime(0.1f);
  EatHere(fly);
  Frames(10);
  ASSERT_EQ(logic->partsEatenByFlies.size(), 1u);
  EXPECT_TRUE(DataManager::HasKey("fly_progress_cake"));
  // Deleted so that finding the key again proves a new save and not the old one.
  DataManager::DeleteKey("fly_progress_cake");
  FlyBehaviour& second = NewFly();
  second.SetbiteTime(0.1f);
  EatHere(second);
  Frames(10);
  ASSERT_EQ(logic->partsEatenByFlies.size(), 2u);
  EXPECT_TRUE(DataManager::HasKey("fly_progress_cake"));
  DataManager::DeleteKey("fly_progress_cake");
  logic->OnHungerDataUpdated();
  const auto record = DataManager::GetObject<LevelProgressData>("fly_progress_cake");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->progressArray.size(), PartCount());
  // Times above the 0.1 s at which the two parts were finished show that the upgrade saved both of
  // them as eaten.
  EXPECT_GT(record->progressArray[0], 0.1f);
  EXPECT_GT(record->progressArray[1], 0.1f);
}

// The coins of the parts finished in one frame and the record that has them eaten are one
// commit, with the record in it once however many flies finished.
TEST_F(FliesTest, PartsFinishedInOneFrameAreOneCommitWithTheirCoins) {
  auto* store = new CommitLogStore();
  // Installed before Start so that the game's writes go through it. DataManager now owns the
  // store; the plain pointer is kept to read its commits.
  DataManager::InstallStore(std::unique_ptr<engine::PreferencesStore>(store));
  Start();
  int paid = 0;  // as the manager stores its total at each coin
  logic->onCoinRewardReceived.Add([&](Vector3, MyCurrency::IdleCurrency) { DataManager::SetInt("coins", ++paid); });
  std::vector<FlyBehaviour*> eaters{&NewFly(), &NewFly(), &NewFly()};
  for (FlyBehaviour* fly : eaters) {
    // The same bite time and the same first frame make all three parts end together.
    fly->SetbiteTime(0.1f);
    EatHere(*fly);
  }
  // Forgets the writes made while loading, so that the counts below are those of the finished
  // parts.
  store->commits.clear();
  ASSERT_TRUE(RunUntil([&] { return !logic->partsEatenByFlies.empty(); }, 60));
  ASSERT_EQ(logic->partsEatenByFlies.size(), eaters.size()) << "all in the same frame";
  const auto records = store->CommitsOf("fly_progress_cake");
  ASSERT_EQ(store->commits.size(), 1u);
  ASSERT_EQ(records.size(), 1u);
  // Three parts write the coin total three times within the commit, while the record is written
  // once, after all three are eaten.
  EXPECT_EQ(std::count(records[0].begin(), records[0].end(), "coins"), 3);
  EXPECT_EQ(std::count(records[0].begin(), records[0].end(), "fly_progress_cake"), 1);
  const auto record = DataManager::GetObject<LevelProgressData>("fly_progress_cake");
  ASSERT_TRUE(record);
  for (std::size_t i = 0; i < eaters.size(); ++i) EXPECT_GT(record->progressArray.at(i), 0.1f) << i;
  Frames(30);  // flying back: nothing finished, nothing stored
  EXPECT_EQ(store->commits.size(), 1u);
}

TEST_F(FliesTest, TheShooTimerEndsWithTheScene) {
  data->additionGameData.value = 0.2f;
  Start();
  NewFly();
  engine_->Scenes().Register(1, "Empty", [](engine::Scene&) {});
  engine_->Scenes().LoadScene(1);
  // Two seconds are ten runs of a 0.2 s timer, any of which would reach for a logic that went with
  // its scene.
  Frames(120);
  EXPECT_EQ(engine_->FindObjectOfType<FliesGameLogic>(), nullptr);
}

}  // namespace
}  // namespace nibblewick::testing
