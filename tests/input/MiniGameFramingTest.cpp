// MiniGameFramingTest.cpp: in the real game, every mini-game's camera keeps its scene's box whole
// and centred between the real HUD and upgrade tray, inside the safe-area insets, on a portrait,
// a tall, a tablet and a landscape screen.
#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/CameraFraming.h"
#include "persistence/DataManager.h"
#include "scenes/SceneRegistry.h"

namespace nibblewick {
namespace {

using engine::Vector2;
using engine::Vector3;

struct Shape {
  int width, height;
  float insetTop, insetBottom;  // pixels
};

class MiniGameFramingTest : public ::testing::Test {
 protected:
  MiniGameFramingTest() {
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    }
    AnalyticsManager::ResetClassState();
    DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
    engine = std::make_unique<engine::Engine>(3);
    scenes::RegisterGameScenes(engine->Scenes(), false);
    engine->Scenes().LoadScene(scenes::kFirstSceneIndex);
  }
  ~MiniGameFramingTest() override {
    engine.reset();
    DataManager::InstallStore(nullptr);
    StaticData::gameDataWrappers().clear();
    AnalyticsManager::ResetClassState();
  }

  bool PlayingAGame() {
    engine::FixedStepDriver driver(*engine);
    return driver.RunUntil(
        [] {
          GameManager* manager = GameManager::Instance();
          return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
        },
        600);
  }

  // The screen rows (pixels from the top) of a bar's rectangle: its top and its bottom.
  std::pair<float, float> RowsOf(const char* bar) const {
    const auto& rect = dynamic_cast<const engine::RectTransform&>(engine->Find(bar)->transform());
    const auto* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Rect area = rect.CanvasRect();
    const Vector2 size = engine->GetScreen().Size();
    return {canvas->CanvasToScreen({0, area.y + area.height}, size).y, canvas->CanvasToScreen({0, area.y}, size).y};
  }

  // Checks the main camera's framed box against the bars on this shape.
  void ExpectFramed(const Shape& shape) {
    engine->SetScreenSize(shape.width, shape.height);
    engine->SetSafeInsets({shape.insetTop, shape.insetBottom});
    engine::FixedStepDriver(*engine).RunFrames(2);
    const engine::Camera* camera = engine::Camera::Main(*engine);
    ASSERT_NE(camera, nullptr);
    const auto* framing = camera->gameObject().GetComponent<CameraFraming>();
    ASSERT_NE(framing, nullptr);
    const float hudBottom = RowsOf("TopBar").second, trayTop = RowsOf("BottomBar").first;
    EXPECT_GE(hudBottom, shape.insetTop);
    EXPECT_LE(trayTop, static_cast<float>(shape.height) - shape.insetBottom);
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;  // pixels from the top-left
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 offset{(corner & 1 ? 0.5f : -0.5f) * framing->sceneSize.x,
                           (corner & 2 ? 0.5f : -0.5f) * framing->sceneSize.y,
                           (corner & 4 ? 0.5f : -0.5f) * framing->sceneSize.z};
      const Vector2 p = camera->WorldToScreenPoint(framing->sceneCentre + offset);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
    EXPECT_GE(top, hudBottom) << "under the HUD";
    EXPECT_LE(bottom, trayTop) << "under the tray";
    EXPECT_GE(left, 0);
    EXPECT_LE(right, static_cast<float>(shape.width));
    EXPECT_NEAR((top + bottom) / 2, (hudBottom + trayTop) / 2, 1.0f) << "centred between them";
  }

  std::unique_ptr<engine::Engine> engine;
};

TEST_F(MiniGameFramingTest, EveryMiniGameFramesItsSceneBetweenTheBars) {
  const Shape shapes[] = {{540, 960, 0, 0},      {540, 1170, 40, 30}, {1080, 2400, 0, 0},
                          {1080, 2400, 120, 60}, {1536, 2048, 0, 0},  {960, 540, 0, 0}};
  std::vector<GameType> seen;
  for (std::size_t game = 0; game < std::size(kAllGameTypes); ++game) {
    ASSERT_TRUE(PlayingAGame());
    seen.push_back(GameManager::Instance()->gameLogic()->LogicGameType());
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(::testing::Message() << GameTypeName(seen.back()) << " at " << shape.width << "x" << shape.height
                                        << " insets " << shape.insetTop << "," << shape.insetBottom);
      ExpectFramed(shape);
    }
    GameManager::Instance()->NextGame();
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), static_cast<long>(std::size(kAllGameTypes)));
}

}  // namespace
}  // namespace nibblewick
