// The whole level cycle from a fresh data dir: the real scenes, game data and SQLite store,
// played by the autoplay bot through the real screens, every mini-game in its configured order
// and back to the first.
#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "GameContextFixture.h"
#include "analytics/AnalyticsManager.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "platform/OpenPreferencesStore.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick::testing {
namespace {

TEST(LevelCycleTest, EveryGamePlaysInTheConfiguredOrderAndTheCycleWraps) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("nw-cycle-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  GameContext game;
  GameContext::Scope bound(game);
  for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
    StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
  }
  DataManager::InstallStore(platform::OpenPreferencesStore(dataDir));
  {
    engine::Engine engine(9);
    scenes::RegisterGameScenes(engine.Scenes(), true);
    engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
    engine::FixedStepDriver driver(engine);
    std::vector<GameType> played;
    const BaseGameLogic* last = nullptr;
    GameManager* manager = nullptr;
    const auto levels = [&] {
      manager = GameManager::Instance();
      if (manager == nullptr || manager->IsLoading() || manager->gameLogic() == nullptr) return false;
      if (manager->gameLogic() != last) {
        last = manager->gameLogic();
        played.push_back(last->LogicGameType());
      }
      return played.size() > manager->gameInfos.size();
    };
    ASSERT_TRUE(driver.RunUntil(levels, 60 * 60 * 60)) << played.size();
    std::vector<GameType> expected;
    for (const GameInfo& info : manager->gameInfos) expected.push_back(info.gameType);
    expected.push_back(expected.front());
    EXPECT_EQ(played, expected);
    EXPECT_EQ(manager->gameInfos.size(), 4u);  // termite, bug, mosquito, flies
    EXPECT_EQ(manager->levelNum().Value(), static_cast<int>(expected.size()));
  }
  std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace nibblewick::testing
