// The whole game from a fresh data dir: the real scenes, game data and SQLite store, played
// by the autoplay bot through the real screens until the chair is eaten; then the next game of
// the cycle and a restart.
#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <unistd.h>

#include <filesystem>

#include "GameContextFixture.h"
#include "analytics/AnalyticsManager.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/bug/BugGameLogic.h"
#include "games/termite/TermiteGameLogic.h"
#include "persistence/DataManager.h"
#include "platform/OpenPreferencesStore.h"
#include "scenes/SceneRegistry.h"
#include "ui/AutoplayBot.h"

namespace nibblewick::testing {
namespace {

class PlaythroughTest : public testing::GameContextTest {
 protected:
  PlaythroughTest() {
    std::filesystem::remove_all(dataDir_);
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    }
  }
  ~PlaythroughTest() override {
    engine_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  void Launch(std::uint64_t seed = 5) {
    engine_.reset();
    DataManager::InstallStore(platform::OpenPreferencesStore(dataDir_));
    engine_ = std::make_unique<engine::Engine>(seed);
    scenes::RegisterGameScenes(engine_->Scenes(), true);
    engine_->Scenes().LoadScene(scenes::kFirstSceneIndex);
  }
  TermiteGameLogic* Logic() { return dynamic_cast<TermiteGameLogic*>(GameManager::Instance()->gameLogic()); }
  engine::FixedStepDriver Driver() { return engine::FixedStepDriver(*engine_); }

  std::filesystem::path dataDir_ =
      std::filesystem::temp_directory_path() / ("nw-playthrough-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(PlaythroughTest, TheBotBuysUpgradesAndEatsTheWholeChair) {
  Launch();
  ASSERT_TRUE(Driver().RunUntil([&] { return Logic() != nullptr && !GameManager::Instance()->IsLoading(); }, 600));
  TermiteGameLogic& logic = *Logic();
  int completions = 0, payments = 0;
  float lastProgress = 0;
  logic.onGameLevelCompleted.Add([&] { ++completions; });
  logic.onCoinRewardReceived.Add([&](engine::Vector3, MyCurrency::IdleCurrency) { ++payments; });
  logic.onProgressChangeEvent.Add([&](float p) { lastProgress = p; });
  ASSERT_TRUE(Driver().RunUntil([&] { return logic.isGameOver; }, 60 * 60 * 10));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(payments, logic.levelModel->totalPart());
  EXPECT_EQ(logic.levelModel->totalPartEaten(), logic.levelModel->totalPart());
  EXPECT_EQ(lastProgress, 1.0f);
  EXPECT_GT(logic.numberData->level + logic.speedData->level, 1);  // the bot bought upgrades
  EXPECT_EQ(DataManager::GetInt("level_number", 0), 2);

  // The next-level button (tapped by the bot) starts the next game of the cycle, the bug level,
  // whose bites survive a restart.
  auto bugLevel = [] { return dynamic_cast<BugGameLogic*>(GameManager::Instance()->gameLogic()); };
  ASSERT_TRUE(Driver().RunUntil([&] { return bugLevel() != nullptr && !GameManager::Instance()->IsLoading(); }, 600));
  ASSERT_TRUE(Driver().RunUntil([&] { return bugLevel()->bugGameProgressData.totalBite >= 2; }, 60 * 60 * 3));
  engine_->SetApplicationPaused(true);
  const int bites = bugLevel()->bugGameProgressData.totalBite;
  Launch();
  ASSERT_TRUE(Driver().RunUntil([&] { return bugLevel() != nullptr && !GameManager::Instance()->IsLoading(); }, 600));
  EXPECT_EQ(GameManager::Instance()->levelNum().Value(), 2);
  EXPECT_EQ(bugLevel()->bugGameProgressData.totalBite, bites);
}

// Under these seeds a tumble of pieces once flung one off the floor, and the level never ended.
TEST_F(PlaythroughTest, TheBotFinishesTheChairUnderSeedsThatOnceLostAPiece) {
  for (std::uint64_t seed : {10u, 23u}) {
    SCOPED_TRACE(seed);
    std::filesystem::remove_all(dataDir_);
    Launch(seed);
    ASSERT_TRUE(Driver().RunUntil([&] { return DataManager::GetInt("level_number", 0) == 2; }, 60 * 60 * 10));
  }
}

}  // namespace
}  // namespace nibblewick::testing
