// The termite game on the real chair: spawning, part choice, rests, payment, saving and
// completion.
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "../../persistence/CommitLogStore.h"
#include "TermiteFixture.h"
#include "engine/diagnostics/Log.h"
#include "engine/physics/BoxCollider.h"
#include "games/termite/PhysicsObject.h"
#include "persistence/DataManagerRecords.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

int Spawned(const TermiteGameLogic& l) { return static_cast<int>(l.levelModel->termiteControllers.size()); }

TEST_F(TermiteTest, SpawnsWhileTheCounterIsBelowTheNumberValue) {
  const std::pair<float, int> cases[] = {{0.0f, 0}, {1.0f, 1}, {2.5f, 3}};
  for (auto [value, expected] : cases) {
    SCOPED_TRACE(value);
    data->numberData.value = value;
    Start();
    Driver().RunSeconds(2);
    EXPECT_EQ(Spawned(*logic), expected);
  }
}

TEST_F(TermiteTest, WithoutTermitesTheLevelNeverCompletes) {
  data->numberData.value = 0;
  Start();
  int completions = 0;
  logic->onGameLevelCompleted.Add([&] { ++completions; });
  Driver().RunSeconds(60);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(logic->gameProgress(), 0.0f);
}

TEST_F(TermiteTest, TheChairIsEatenPaidForAndCompletedOnce) {
  data->numberData.value = 4;
  Start();
  int completions = 0, paid = 0;
  std::vector<float> progress;
  logic->onGameLevelCompleted.Add([&] { ++completions; });
  logic->onCoinRewardReceived.Add([&](engine::Vector3, IdleCurrency amount) {
    ++paid;
    EXPECT_DOUBLE_EQ(amount.RealValue(), 10);
  });
  logic->onProgressChangeEvent.Add([&](float p) { progress.push_back(p); });
  ASSERT_TRUE(Driver().RunUntil([&] { return logic->isGameOver; }, 60 * 60 * 20));
  Driver().RunSeconds(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(paid, logic->levelModel->totalPart());
  EXPECT_GE(logic->levelModel->totalPart(), 14);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // Every loose piece came down to be eaten, and the finished chair's record is gone.
  EXPECT_TRUE(logic->levelViewInstance->physicsObjects.empty());
  EXPECT_FALSE(DataManager::HasKey("progress_chair"));
}

// Every part but one eaten, and that one lifted out of reach with nothing left to bring it down:
// it drops and is eaten; if it lands on a shelf still out of reach it is given up unpaid. Either
// way the level ends.
TEST_F(TermiteTest, APartOutOfReachThatNothingWillLowerDropsOrIsGivenUp) {
  for (const bool onShelf : {false, true}) {
    SCOPED_TRACE(onShelf ? "lands on a shelf" : "drops to the floor");
    data->numberData.value = 1;
    Start();
    auto& parts = logic->levelModel->partList;
    for (std::size_t i = 1; i < parts.size(); ++i) logic->levelModel->CompletePart(*parts[i]);
    parts[0]->transform->SetPosition({0, 0.9f, 0});
    for (auto& piece : logic->levelViewInstance->physicsObjects) piece->supportObjects.clear();
    logic->levelViewInstance->physicsObjects.clear();
    if (onShelf) {
      engine::GameObject& shelf = engine_->CreateObject("Shelf");
      shelf.transform().SetPosition({0, 0.64f, 0});
      shelf.AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.1f, 0.4f});
    }
    int paid = 0;
    logic->onCoinRewardReceived.Add([&](engine::Vector3, IdleCurrency) { ++paid; });
    engine::ScopedLogCapture log;
    ASSERT_TRUE(Driver().RunUntil([&] { return logic->isGameOver; }, 60 * 60));
    EXPECT_TRUE(parts[0]->isCompleted);
    EXPECT_EQ(paid, onShelf ? 0 : 1);
    EXPECT_EQ(log.Sink().HasContaining(engine::LogLevel::Warning, "stays out of reach; given up"), onShelf);
  }
}

// The last part eaten where a piece that left the floor had led its termite: under the floor's
// edge, past its end, below the world. With nothing under it to drop onto, the termite still
// walks off to rest and retires, and the level ends.
TEST_F(TermiteTest, TheLastPartEatenOffEverySurfaceStillEndsTheLevel) {
  const engine::Vector3 strandedAt[] = {{-7.715f, -0.158f, 2.953f}, {9, 0.2f, 0}, {0, -3, 0}};
  for (const engine::Vector3 at : strandedAt) {
    SCOPED_TRACE(fmt::format("eaten at ({}, {}, {})", at.x, at.y, at.z));
    data->numberData.value = 1;
    data->speedData.value = 3;
    Start();
    auto& termites = logic->levelModel->termiteControllers;
    ASSERT_TRUE(
        Driver().RunUntil([&] { return !termites.empty() && termites.front()->targetPart != nullptr; }, 60 * 5));
    TermiteController& t = *termites.front();
    PartModel& last = *t.targetPart;
    for (auto& part : logic->levelModel->partList) {
      if (part.get() != &last) logic->levelModel->CompletePart(*part);
    }
    logic->levelViewInstance->physicsObjects.clear();
    last.transform->SetPosition(at);
    t.view()->myTransform->SetPosition(at);
    t.SwitchState(TermiteState::Eating_Target);
    const bool ended = Driver().RunUntil([&] { return logic->isGameOver; }, 60 * 60);
    const engine::Vector3 p = t.view()->myTransform->Position();
    EXPECT_TRUE(ended) << "termite in state " << static_cast<int>(t.maggorState) << " at (" << p.x << ", " << p.y
                       << ", " << p.z << ")";
    EXPECT_TRUE(last.isCompleted);
  }
}

// A termite sent to a part still out of reach (a post waiting for its leg) gives it up and walks
// off to rest instead of hovering up there.
TEST_F(TermiteTest, ATermiteGivingUpAPartOutOfReachDoesNotHoverThere) {
  data->numberData.value = 1;
  Start();
  auto& parts = logic->levelModel->partList;
  TermiteController blocker(99);  // holds every low part, so only the high ones are free
  for (auto& part : parts) {
    if (part->GetHeight() <= TermiteController::Y_HEIGHT_FOR_PART) part->AddTermite(&blocker);
  }
  int framesUp = 0;
  constexpr int kFrames = 30 * 60;
  for (int frame = 0; frame < kFrames; ++frame) {
    Driver().RunFrames(1);
    if (logic->levelModel->termiteControllers.empty()) continue;
    framesUp += logic->levelModel->termiteControllers.front()->view()->myTransform->Position().y >
                TermiteController::Y_HEIGHT_FOR_PART;
  }
  EXPECT_GT(framesUp, 0);  // it did go up
  EXPECT_LT(framesUp, kFrames / 4) << "frames spent up among parts it cannot eat";
  for (auto& part : parts) part->RemoveTermite(&blocker);
}

// The parts finished in one frame, their coins and the record that has them eaten are one
// commit, with the record in it once however many termites finished: a kill after it can
// neither lose a coin nor bring a paid part back to pay again. A frame without finishes writes
// nothing.
TEST_F(TermiteTest, PartsFinishedInOneFrameAreOneCommitWithTheirCoins) {
  auto* store = new CommitLogStore();
  DataManager::InstallStore(std::unique_ptr<engine::PreferencesStore>(store));
  data->numberData.value = 0;
  Start();
  int paid = 0;  // as the manager stores its total at each coin
  logic->onCoinRewardReceived.Add([&](engine::Vector3, IdleCurrency) { DataManager::SetInt("coins", ++paid); });
  auto& t = *logic->levelModel->termiteControllers.emplace_back(std::make_unique<TermiteController>(99));
  t.gameLogic = logic;
  auto finish = [&](std::size_t i) {
    PartModel& part = *logic->levelModel->partList[i];
    part.progress = 5;
    t.targetPart = &part;
    part.AddTermite(&t);
    logic->OnPartFinished(t);
  };
  const std::vector<std::vector<std::size_t>> frames = {{0}, {1, 2}, {}};
  std::size_t finished = 0;
  for (const auto& parts : frames) {
    store->commits.clear();
    for (const std::size_t i : parts) finish(i);
    Driver().RunFrames(1);
    finished += parts.size();
    if (parts.empty()) {
      EXPECT_TRUE(store->commits.empty());
      continue;
    }
    ASSERT_EQ(store->commits.size(), 1u) << parts.size() << " parts";
    const auto& commit = store->commits.front();
    EXPECT_EQ(std::count(commit.begin(), commit.end(), "coins"), static_cast<long>(parts.size()));
    EXPECT_EQ(std::count(commit.begin(), commit.end(), "progress_chair"), 1);
    const auto record = DataManager::GetObject<LevelProgressData>("progress_chair");
    ASSERT_TRUE(record.has_value());
    for (std::size_t i = 0; i < finished; ++i) EXPECT_GT(record->progressArray[i], logic->levelModel->eatTime) << i;
  }
}

// A level completed in the frame of its last finishes keeps no record: the store at the end of
// the frame must not bring back what the completion deleted.
TEST_F(TermiteTest, ALevelCompletedInTheFrameOfAFinishKeepsNoRecord) {
  data->numberData.value = 0;
  Start();
  logic->AddTermite();
  TermiteController& t = *logic->levelModel->termiteControllers.front();
  PartModel& part = *logic->levelModel->partList[0];
  t.targetPart = &part;
  part.AddTermite(&t);
  logic->OnPartFinished(t);
  logic->levelModel->hasNewTarget = false;
  logic->OnIdlePointReached(t);  // the only termite retires: the level is complete
  ASSERT_TRUE(logic->isGameOver);
  Driver().RunFrames(1);
  EXPECT_FALSE(DataManager::HasKey("progress_chair"));
}

TEST_F(TermiteTest, RestoredProgressEatsPartsAboveTheEatTimeAndRespawns) {
  data->numberData.value = 1;
  Start();
  const float eatTime = logic->levelModel->eatTime;
  LevelProgressData record;
  record.levelId = "chair";
  record.progressArray = {eatTime + 0.5f, eatTime, 1.0f};  // fewer values than parts
  DataManager::SetObject("progress_chair", record);
  engine::ScopedLogCapture log;
  Start();
  const auto& parts = logic->levelModel->partList;
  EXPECT_TRUE(parts[0]->isCompleted);
  EXPECT_FALSE(parts[1]->isCompleted);
  EXPECT_EQ(parts[1]->progress, eatTime);
  EXPECT_EQ(parts[2]->progress, 1.0f);
  EXPECT_EQ(logic->levelModel->totalPartEaten(), 1);
  EXPECT_TRUE(log.Sink().Has(engine::LogLevel::Info, "Progress is not matched"));
  EXPECT_NEAR(logic->gameProgress(), 1.0f / static_cast<float>(logic->levelModel->totalPart()), 1e-6f);

  DataManager::SetString("progress_chair", "{not json");
  Start();
  EXPECT_EQ(logic->levelModel->totalPartEaten(), 0);
}

TEST_F(TermiteTest, SavedProgressNoEatingProducesIsRepairedAndSavedFinite) {
  data->numberData.value = 1;
  Start();
  const float eatTime = logic->levelModel->eatTime;
  struct Case {
    const char* saved;  // the JSON number in the record
    bool eaten;         // the part counts as eaten after the load
    float progress;     // the progress it loads with
  };
  const Case cases[] = {{"-1e30", false, 0.0f},
                        {"1e39", true, std::nextafter(eatTime, 1e9f)},
                        {"-1e39", false, 0.0f},
                        {"1e30", true, std::nextafter(eatTime, 1e9f)},
                        {"1.5", false, 1.5f}};
  for (const Case& c : cases) {
    DataManager::SetString("progress_chair",
                           fmt::format(R"({{"levelId":"chair","progressArray":[{}],"transformDatas":[]}})", c.saved));
    Start();
    const PartModel& part = *logic->levelModel->partList[0];
    EXPECT_EQ(part.isCompleted, c.eaten) << c.saved;
    EXPECT_EQ(part.progress, c.progress) << c.saved;
    for (float value : logic->levelModel->GenerateDataForSaveProgress().progressArray) {
      EXPECT_TRUE(std::isfinite(value)) << c.saved;
    }
  }
}

TEST_F(TermiteTest, UpgradesReachEveryTermiteAndAHungerUpgradeLasts) {
  data->numberData.value = 2;
  Start();
  Driver().RunSeconds(1);
  logic->OnNumberDataUpdated();
  EXPECT_EQ(Spawned(*logic), 3);
  data->speedData.value = 2;
  logic->OnSpeedDataUpdated();
  for (auto& t : logic->levelModel->termiteControllers) EXPECT_FLOAT_EQ(t->speedScale, 10.0f);
  data->hungerData.level = 10;
  logic->OnHungerDataUpdated();
  const float expected =
      logic->timeReqToEatOnePart * data->hungerData.raws[10].biteTime / data->hungerData.raws[0].biteTime;
  for (auto& t : logic->levelModel->termiteControllers) EXPECT_FLOAT_EQ(t->targetProgress, expected);
  // A later part request keeps the upgraded time.
  ASSERT_TRUE(Driver().RunUntil([&] { return logic->levelModel->totalPartEaten() >= 4; }, 60 * 60 * 5));
  for (auto& t : logic->levelModel->termiteControllers) EXPECT_FLOAT_EQ(t->targetProgress, expected);
}

}  // namespace
}  // namespace nibblewick::testing

namespace nibblewick::testing {
namespace {

// The walkable boxes are kept between frames while nothing changes; a part moved by any
// transform above it must still be walked on where it now is, on the next frame. Lifted 2 m,
// nothing else is within a termite's reach of it.
TEST_F(TermiteTest, WalkableBoxesFollowAPartMovedByItselfItsChairOrTheLevel) {
  using Pick = engine::Transform& (*)(TermiteGameLogic&, PartModel&);
  const std::pair<const char*, Pick> movers[] = {
      {"the part", [](TermiteGameLogic&, PartModel& p) -> engine::Transform& { return *p.transform; }},
      {"the chair",
       [](TermiteGameLogic& l, PartModel&) -> engine::Transform& { return *l.levelViewInstance->targetObject; }},
      {"the level",
       [](TermiteGameLogic& l, PartModel&) -> engine::Transform& { return l.levelViewInstance->transform(); }},
  };
  for (const auto& [name, pick] : movers) {
    SCOPED_TRACE(name);
    Start();
    Driver().RunFrames(30);  // settled: frames in which the boxes are kept
    PartModel* top = nullptr;
    for (const auto& part : logic->levelModel->partList) {
      if (!part->isCompleted && (top == nullptr || part->GetHeight() > top->GetHeight())) top = part.get();
    }
    ASSERT_NE(top, nullptr);
    const engine::Vector3 before = top->transform->Position();
    ASSERT_TRUE(logic->walkableSurfaces().Supports(before));
    engine::Transform& moved = pick(*logic, *top);
    moved.SetPosition(moved.Position() + engine::Vector3{0, 2, 0});
    Driver().RunFrames(1);
    EXPECT_TRUE(logic->walkableSurfaces().Supports(top->transform->Position()));
    EXPECT_FALSE(logic->walkableSurfaces().Supports(before + engine::Vector3{0, 2, 0} * 0.5f));
  }
}

}  // namespace
}  // namespace nibblewick::testing
