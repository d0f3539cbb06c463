// GameStatusTest.cpp: the status the web page publishes, read off the real game scene on a fresh
// save: nothing before a level plays, then the level, the mini-game, the coins, the camera's zoom
// and the tutorial's button in CSS pixels, a tap on which is the tutorial's purchase.
#include "app/web/GameStatus.h"

#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "analytics/AnalyticsManager.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerInput.h"
#include "persistence/DataManager.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick::app {
namespace {

constexpr float kPixelRatio = 3;

class GameStatusTest : public ::testing::Test {
 protected:
  GameStatusTest() {
    DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data"))
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    AnalyticsManager::ResetClassState();
    engine_.SetScreenSize(1170, 2532);
    scenes::RegisterGameScenes(engine_.Scenes(), false);
  }
  ~GameStatusTest() override {
    engine_.Scenes().UnloadAll();
    DataManager::InstallStore(nullptr);
    StaticData::gameDataWrappers().clear();
    AnalyticsManager::ResetClassState();
  }
  nlohmann::json Status() { return nlohmann::json::parse(GameStatusJson(engine_, {kPixelRatio, false, kInstallId})); }

  static constexpr const char* kInstallId = "0f8e2b1c-3d4a-4b5c-8d6e-7f8091a2b3c4";

  engine::Engine engine_{5};
};

TEST_F(GameStatusTest, AFreshGameShowsItsLevelCoinsZoomAndTheTutorialsButton) {
  const nlohmann::json before = Status();
  EXPECT_TRUE(before["level"].is_null());
  EXPECT_TRUE(before["tutorialButton"].is_null());
  EXPECT_FALSE(before["paused"].get<bool>());
  EXPECT_EQ(before["pixelRatio"].get<float>(), kPixelRatio);
  EXPECT_EQ(before["installId"], kInstallId);
  EXPECT_TRUE(before["firstPlayableMs"].is_null());

  engine_.Scenes().LoadScene(scenes::kFirstSceneIndex);
  engine::FixedStepDriver driver(engine_);
  ASSERT_TRUE(driver.RunUntil(IsLevelInPlay, 600));
  driver.RunSeconds(1);  // the screen's second step shows the tutorial
  const nlohmann::json playing = Status();
  EXPECT_EQ(playing["level"], GameManager::Instance()->levelNum().Value());
  EXPECT_EQ(playing["game"], "Termite_game");
  EXPECT_EQ(playing["zoom"].get<float>(), engine::Camera::Main(engine_)->FieldOfView());
  EXPECT_EQ(playing["frame"], engine_.Time().frameCount);
  ASSERT_TRUE(playing["coins"].is_number());
  ASSERT_TRUE(playing["coinsText"].is_string());
  ASSERT_TRUE(playing["tutorialButton"].is_object()) << playing.dump();
  const float x = playing["tutorialButton"]["x"], y = playing["tutorialButton"]["y"];
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 1170 / kPixelRatio);
  EXPECT_GT(y, 2532 / kPixelRatio / 2) << "the upgrade buttons are in the lower half";
  EXPECT_LT(y, 2532 / kPixelRatio);

  // A fresh game affords its first purchase once the first bites paid; the tap there buys it.
  GameManager::Instance()->totalGameCoin()->SetValue(MyCurrency::IdleCurrency(1e9));
  const double coins = GameManager::Instance()->totalGameCoin()->GetValue().RealValue();
  engine_.Pointers().Tap({x * kPixelRatio, y * kPixelRatio}, 1);
  driver.RunSeconds(0.5);
  const nlohmann::json bought = Status();
  EXPECT_TRUE(bought["tutorialButton"].is_null()) << bought.dump();
  EXPECT_LT(bought["coins"].get<double>(), coins);
}

}  // namespace
}  // namespace nibblewick::app
