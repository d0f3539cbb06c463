// The cake level from a fresh data dir that stands at the cycle's second game: the real scenes,
// game data and SQLite store, played by the autoplay bot through the real screens, with taps on
// flies through the world pointer path, until the cake is eaten; then the cycle wraps round.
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
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/flies/FliesGameLogic.h"
#include "games/termite/TermiteGameLogic.h"
#include "persistence/DataManager.h"
#include "platform/OpenPreferencesStore.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick::testing {
namespace {

class FliesPlaythroughTest : public testing::GameContextTest {
 protected:
  FliesPlaythroughTest() {
    std::filesystem::remove_all(dataDir_);
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    }
  }
  ~FliesPlaythroughTest() override {
    engine_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  void LaunchAtTheCake() {
    DataManager::InstallStore(platform::OpenPreferencesStore(dataDir_));
    DataManager::SetInt("level_index", 3);  // the chair, the bugs and the mosquitoes were played before
    engine_ = std::make_unique<engine::Engine>(11);
    scenes::RegisterGameScenes(engine_->Scenes(), true);
    engine_->Scenes().LoadScene(scenes::kFirstSceneIndex);
  }
  template <class Logic>
  Logic* Running() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr && !manager->IsLoading() ? dynamic_cast<Logic*>(manager->gameLogic()) : nullptr;
  }
  engine::FixedStepDriver Driver() { return engine::FixedStepDriver(*engine_); }

  std::filesystem::path dataDir_ =
      std::filesystem::temp_directory_path() / ("nw-flies-playthrough-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(FliesPlaythroughTest, TheBotTapsFliesAndTheCakeIsEatenThenTheChairComesNext) {
  LaunchAtTheCake();
  ASSERT_TRUE(Driver().RunUntil([&] { return Running<FliesGameLogic>() != nullptr; }, 600));
  FliesGameLogic& logic = *Running<FliesGameLogic>();
  int completions = 0, payments = 0;
  logic.onGameLevelCompleted.Add([&] { ++completions; });
  logic.onCoinRewardReceived.Add([&](engine::Vector3, MyCurrency::IdleCurrency) { ++payments; });
  engine::ScopedLogCapture log;
  ASSERT_TRUE(Driver().RunUntil([&] { return logic.isGameOver; }, std::int64_t{60} * 60 * 10));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(payments, static_cast<int>(logic.cakeGameLevelView->cakePartViews.size()));
  EXPECT_TRUE(logic.remainingParts.empty());
  EXPECT_FLOAT_EQ(logic.gameProgress(), 1);
  EXPECT_TRUE(log.Sink().Has(engine::LogLevel::Info, "OnFlyClicked"));  // taps reached flies
  EXPECT_GT(logic.numberData->level + logic.speedData->level, 1);       // the bot bought upgrades
  EXPECT_FALSE(DataManager::HasKey("fly_progress_cake"));
  EXPECT_EQ(DataManager::GetInt("level_number", 0), 2);

  // The next-level button (tapped by the bot) wraps the cycle round to the chair.
  EXPECT_TRUE(Driver().RunUntil([&] { return Running<TermiteGameLogic>() != nullptr; }, 600));
}

}  // namespace
}  // namespace nibblewick::testing
