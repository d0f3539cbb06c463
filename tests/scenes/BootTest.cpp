// BootTest.cpp: start-up from the splash through the loading scene to the game scene (a stub
// here), with the one-time reset, the debug line and the loading bar's arithmetic.
#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <chrono>
#include <thread>

#include "GameContextFixture.h"
#include "analytics/TrackingConsentManager.h"
#include "config/RemoteConfigUtility.h"
#include "config/participants/RemoteConfigParticipants.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/diagnostics/TestMode.h"
#include "persistence/DataManager.h"
#include "scenes/BootScenes.h"
#include "scenes/SceneRegistry.h"
#include "ui/LoadingScene.h"

namespace nibblewick {
namespace {

// Runs start-up on an engine whose game scene is a stub, then checks the loading bar's arithmetic
// and the consent manager by themselves. Launch builds the engine and asks for the splash, and
// RunUntil steps frames and polls the service platform until a condition holds. Restart drops the
// engine and the static state but leaves DataManager's store alone, so Restart followed by Launch
// acts as a second run over the same save.
std::shared_ptr<GameDataWrapper> Authored(GameType type, int order) {
  auto record = std::make_shared<GameDataWrapper>();
  record->gameType = type;
  record->gameOrder = order;
  record->earning = MyCurrency::IdleCurrency(0.3, 2);
  return record;
}

class BootTest : public testing::GameContextTest {
 protected:
  BootTest() { config::RegisterRemoteConfigParticipants(); }
  // A new launch over the same save: what the process would not keep is dropped.
  void Restart() {
    // The engine goes first, so its objects are destroyed before the service platform is replaced.
    engine_.reset();
    ServicePlatform::Install(nullptr);
    Utility::RemoteConfigUtility::ResetClassState();
    // This list is static and outlives the engine; left filled, it would carry the last launch's
    // copies into the next.
    StaticData::gameDataWrappers().clear();
  }

  void Launch() {
    engine_ = std::make_unique<engine::Engine>(3);
    scenes::RegisterBootScenes(engine_->Scenes(), authored_);
    engine_->Scenes().Register(scenes::kGameSceneIndex, "Game",
                               [](engine::Scene& scene) { scene.CreateObject("Stub"); });
    engine_->Scenes().LoadScene(scenes::kSplashSceneIndex);
  }
  // Frames of 1/60 s, with the service platform polled as the app does, until done (or 10 s of
  // wall time: the platform's check runs on a thread of its own).
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; !done() && std::chrono::steady_clock::now() < giveUp; ++i) {
      engine_->Step(1.0f / 60);
      ServicePlatform::Current().Poll();
      // Simulated frames can run much faster than real time, so every sixteenth, starting with
      // frame 0, sleeps briefly to let other threads get on.
      if (i % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Asked once more because the loop also ends on the time limit. The condition is therefore
    // called repeatedly and must bear that.
    return done();
  }
  // The active scene's index is not enough on its own: start-up counts as over only when no
  // LoadingScene is found any more.
  bool Booted() {
    return engine_->Scenes().ActiveScene().BuildIndex() == scenes::kGameSceneIndex &&
           engine_->FindObjectOfType<LoadingScene>(true) == nullptr;
  }

  // Declared before engine_, so it is destroyed after the engine that was set up with it.
  std::vector<std::shared_ptr<GameDataWrapper>> authored_{Authored(GameType::Termite_game, 0),
                                                          Authored(GameType::Bug_game, 1)};
  std::unique_ptr<engine::Engine> engine_;
  engine::ScopedLogCapture log_;
};

TEST_F(BootTest, SplashThenLoadingThenTheGameSceneWithWorkingCopiesOfTheData) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return engine_->FindObjectOfType<LoadingScene>() != nullptr; }));
  // Read on the first frame that finds the LoadingScene, so the engine's clock gives the splash's
  // length: about sixty steps of 1/60 s.
  EXPECT_GE(engine_->Time().time, 1.0) << "the splash stays one second";
  ASSERT_TRUE(RunUntil([&] { return Booted(); }));

  const auto& copies = StaticData::gameDataWrappers();
  ASSERT_EQ(copies.size(), 2u);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // Compares the pointers; the contents are compared below.
    EXPECT_NE(copies[i], authored_[i]) << "a copy, not the authored record";
    EXPECT_EQ(copies[i]->gameType, authored_[i]->gameType);
    EXPECT_DOUBLE_EQ(copies[i]->earning.Value(), 0.3);
  }
  EXPECT_TRUE(log_.Sink().Has(engine::LogLevel::Info, "Game Continue With local value"));
  EXPECT_EQ(TrackingConsentManager::Instance(), nullptr) << "gone with the loading scene";
}

TEST_F(BootTest, TheResetFlagWipesTheStoreOnce) {
  DataManager::SetBool("IsReset", true);
  DataManager::SetInt("level_index", 3);
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Booted(); }));
  EXPECT_FALSE(DataManager::HasKey("level_index"));
  EXPECT_TRUE(DataManager::HasKey("IsReset"));
  // The fallback is true, so this passes only if false was really stored. With the flag stored as
  // false, the second launch below must keep level_index at 4.
  EXPECT_FALSE(DataManager::GetBool("IsReset", true));

  DataManager::SetInt("level_index", 4);
  Restart();
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Booted(); }));
  EXPECT_EQ(DataManager::GetInt("level_index", 0), 4);
}

TEST_F(BootTest, TheDebugLineShowsOnlyInTestMode) {
  for (bool testMode : {false, true}) {
    SCOPED_TRACE(testMode);
    // Set before Launch and held to the end of the round, so the whole start-up runs in the chosen
    // mode.
    engine::ScopedTestMode mode(testMode);
    Restart();
    Launch();
    LoadingScene* loading = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (loading = engine_->FindObjectOfType<LoadingScene>()) != nullptr; }));
    engine_->Step(1.0f / 60);
    EXPECT_EQ(loading->debugText->Enabled(), testMode);
    if (testMode) {
      EXPECT_EQ(loading->debugText->GetText(), std::string("Debug Build ") + NIBBLEWICK_VERSION);
    }
  }
}

// LoadingFill takes the bar's present fill, then the load's progress: a bar at 0.5 stays there
// when progress is only 0.1. EasedFill goes from 0.5 half-way to 1, giving 0.75, and does not pass
// 1.0 even when given a 3.
TEST(LoadingBarTest, FollowsTheLoadBetween20And99PercentAndNeverGoesBack) {
  EXPECT_FLOAT_EQ(LoadingScene::LoadingFill(0, 0), 0.2f);
  EXPECT_FLOAT_EQ(LoadingScene::LoadingFill(0, 1), 0.99f);
  EXPECT_FLOAT_EQ(LoadingScene::LoadingFill(0.5f, 0.1f), 0.5f);
  EXPECT_FLOAT_EQ(LoadingScene::EasedFill(0.5f, 1, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(LoadingScene::EasedFill(0.5f, 3, 1), 1.0f);
  EXPECT_EQ(LoadingScene::PercentText(0.2f), "20%");
  EXPECT_EQ(LoadingScene::PercentText(0.99f), "99%");
  // Halves go to the even number: 12.5 becomes 12, where rounding half up would give 13, and 13.5
  // becomes 14, which cutting off the fraction would not give.
  EXPECT_EQ(LoadingScene::PercentText(0.125f), "12%");
  EXPECT_EQ(LoadingScene::PercentText(0.135f), "14%");
}

TEST(TrackingConsentManagerTest, SignalsOnStartAndOnMoveToGameInit) {
  engine::Engine engine{1};
  int raised = 0;
  auto& manager = engine.CreateObject("Consent").AddComponent<TrackingConsentManager>();
  manager.onGameReadyToInit.Add([&] { ++raised; });
  EXPECT_EQ(TrackingConsentManager::Instance(), &manager);
  // The first signal comes with this frame and not when the component is added, so a listener
  // added in between still hears it. MoveToGameInit then raises it again without another frame.
  engine.Step(1.0f / 60);
  EXPECT_EQ(raised, 1);
  manager.MoveToGameInit();
  EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace nibblewick
