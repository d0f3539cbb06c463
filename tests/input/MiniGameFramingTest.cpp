// MiniGameFramingTest.cpp: in the real game, every mini-game's camera keeps its scene's boxes whole
// and centred between the real HUD and upgrade tray, inside the safe-area insets, on a portrait,
// a tall, a tablet and a landscape screen; and the places where creatures appear and rest stay out
// of view (off the screen or under a bar): on phones in portrait, and the termites' on every shape.
#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameContextFixture.h"
#include "analytics/AnalyticsManager.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "games/bedroom/MyPoints.h"
#include "games/bug/BugGameLogic.h"
#include "games/flies/FliesGameLogic.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "games/termite/TargetObjectView.h"
#include "games/termite/TermiteGameLogic.h"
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
  bool phonePortrait;           // every game's hidden places must stay hidden
};

// Pixels from the top-left corner.
struct PixelRect {
  float left, top, right, bottom;
  // Edges count as inside: a place right on the screen's border counts as shown, one on a bar's
  // border as covered.
  bool Contains(Vector2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

void AddPositions(const engine::Transform& parent, std::vector<Vector3>& out) {
  for (int i = 0; i < parent.ChildCount(); ++i) out.push_back(parent.GetChild(i).Position());
}

void AddPositions(const MyPoints& set, std::vector<Vector3>& out) {
  for (const auto& point : set.Points) out.push_back(point->Position());
}

// Where the running mini-game brings its creatures in, sends them out and lets them rest.
std::vector<Vector3> HiddenPlaces(BaseGameLogic& logic) {
  std::vector<Vector3> places;
  // The casts find out which game is running. A game without a branch here leaves the list empty,
  // which ExpectHidden reports as a failure, so a new game needs its own branch.
  if (auto* termites = dynamic_cast<TermiteGameLogic*>(&logic)) {
    for (const auto& p : termites->levelViewInstance->randomPointOutSideOfCamera) places.push_back(p->Position());
  } else if (auto* bugs = dynamic_cast<BugGameLogic*>(&logic)) {
    // The loop holds pointers so that it can tell the containers apart by address: it takes the
    // first set of the hit points but the last set of both return points. Every container must
    // hold at least one set.
    for (const auto* sets : {&bugs->BugHitPoints, &bugs->BugReturnPoint_R, &bugs->BugReturnPoint_L}) {
      AddPositions(sets == &bugs->BugHitPoints ? *sets->front() : *sets->back(), places);
    }
  } else if (auto* mosquitoes = dynamic_cast<MosquitoGameLogic*>(&logic)) {
    AddPositions(*mosquitoes->Mos_HitPoints.front(), places);
    AddPositions(*mosquitoes->Mos_ReturnPoint_L.back(), places);
    AddPositions(*mosquitoes->Mos_ReturnPoint_R.back(), places);
  } else if (auto* flies = dynamic_cast<FliesGameLogic*>(&logic)) {
    AddPositions(*flies->points.back(), places);
    AddPositions(*flies->flyAwayPoints.back(), places);
    AddPositions(*flies->spawnPoints, places);
  }
  return places;
}

class MiniGameFramingTest : public testing::GameContextTest {
 protected:
  MiniGameFramingTest() {
    // The game data goes into StaticData before the engine loads the first scene, so it is there
    // from the first frame on. The wrappers are moved out of the loaded collection, not copied.
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    }
    engine = std::make_unique<engine::Engine>(3);
    scenes::RegisterGameScenes(engine->Scenes(), false);
    engine->Scenes().LoadScene(scenes::kFirstSceneIndex);
  }
  // The engine goes before the base fixture's destructor runs, so the scene objects are destroyed
  // while what the base holds still stands.
  ~MiniGameFramingTest() override { engine.reset(); }

  // Steps the engine until a manager exists, has a game logic and is done loading, with 600 as the
  // limit; false means it did not get there. The null test comes first because the other two
  // conditions are asked of the manager.
  bool PlayingAGame() {
    engine::FixedStepDriver driver(*engine);
    return driver.RunUntil(
        [] {
          GameManager* manager = GameManager::Instance();
          return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
        },
        600);
  }

  // Needs a bar that exists, carries a RectTransform and sits under a Canvas.
  PixelRect PixelsOf(const char* bar) const {
    const auto& rect = dynamic_cast<const engine::RectTransform&>(engine->Find(bar)->transform());
    const auto* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Rect area = rect.CanvasRect();
    const Vector2 size = engine->GetScreen().Size();
    // Canvas y grows upwards and pixel y downwards, so the top edge is y plus height: a rect at y
    // 900 with height 60 has its top at canvas y 960.
    const Vector2 topLeft = canvas->CanvasToScreen({area.x, area.y + area.height}, size);
    const Vector2 bottomRight = canvas->CanvasToScreen({area.x + area.width, area.y}, size);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }

  void ExpectHidden(const engine::Camera& camera, const Shape& shape) const {
    const PixelRect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const PixelRect hud = PixelsOf("TopBar"), tray = PixelsOf("BottomBar");
    const std::vector<Vector3> places = HiddenPlaces(*GameManager::Instance()->gameLogic());
    // Without this, a game for which HiddenPlaces finds nothing would pass, as the loop below
    // would have nothing to check.
    EXPECT_FALSE(places.empty());
    for (const Vector3& place : places) {
      const Vector2 p = camera.WorldToScreenPoint(place);
      EXPECT_TRUE(!screen.Contains(p) || hud.Contains(p) || tray.Contains(p))
          << "(" << place.x << ", " << place.y << ", " << place.z << ") shows at pixel " << p.x << ", " << p.y;
    }
  }

  // Checks the main camera's framed box against the bars on this shape.
  void ExpectFramed(const Shape& shape) {
    // Size and insets are set first and two frames run before anything is measured, so that the
    // bars and the camera can follow the new shape.
    engine->SetScreenSize(shape.width, shape.height);
    engine->SetSafeInsets({shape.insetTop, shape.insetBottom});
    engine::FixedStepDriver(*engine).RunFrames(2);
    const engine::Camera* camera = engine::Camera::Main(*engine);
    // A failed ASSERT leaves this helper, not the test, so the remaining shapes and games are
    // still checked.
    ASSERT_NE(camera, nullptr);
    const auto* framing = camera->gameObject().GetComponent<CameraFraming>();
    ASSERT_NE(framing, nullptr);
    ASSERT_FALSE(framing->scene.empty());
    const float hudBottom = PixelsOf("TopBar").bottom, trayTop = PixelsOf("BottomBar").top;
    // The bars have to reach past the insets: at 540x1170 with insets 40 and 30, the HUD ends at
    // pixel 40 or lower and the tray begins at pixel 1140 or higher.
    EXPECT_GE(hudBottom, shape.insetTop);
    EXPECT_LE(trayTop, static_cast<float>(shape.height) - shape.insetBottom);
    // The extremes start inside out, so the first corner replaces all four.
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;  // pixels from the top-left
    for (const SceneBox& box : framing->scene) {
      // Each bit of corner picks a side on one axis: 5 is binary 101, so plus x, minus y, plus z.
      // All eight are projected, since perspective decides which of them lands outermost on the
      // screen.
      for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset{(corner & 1 ? 0.5f : -0.5f) * box.size.x, (corner & 2 ? 0.5f : -0.5f) * box.size.y,
                             (corner & 4 ? 0.5f : -0.5f) * box.size.z};
        const Vector2 p = camera->WorldToScreenPoint(box.centre + offset);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
      }
    }
    EXPECT_GE(top, hudBottom) << "under the HUD";
    EXPECT_LE(bottom, trayTop) << "under the tray";
    EXPECT_GE(left, 0);
    EXPECT_LE(right, static_cast<float>(shape.width));
    EXPECT_NEAR((top + bottom) / 2, (hudBottom + trayTop) / 2, 1.0f) << "centred between them";
    // On the tablet and landscape shapes only the termites' places are checked; the other games
    // may show theirs there.
    const bool termites = dynamic_cast<TermiteGameLogic*>(GameManager::Instance()->gameLogic()) != nullptr;
    if (shape.phonePortrait || termites) ExpectHidden(*camera, shape);
  }

  std::unique_ptr<engine::Engine> engine;
};

TEST_F(MiniGameFramingTest, EveryMiniGameFramesItsSceneBetweenTheBarsAndKeepsItsHiddenPlacesHidden) {
  const Shape shapes[] = {{540, 960, 0, 0, true},      {540, 1170, 40, 30, true}, {1080, 2400, 0, 0, true},
                          {1080, 2400, 120, 60, true}, {1536, 2048, 0, 0, false}, {960, 540, 0, 0, false}};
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
  // std::unique drops equal neighbours only, hence the sort. The count matches the number of game
  // types just when no game came up twice, so the order in which NextGame brings them up does not
  // matter.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), static_cast<long>(std::size(kAllGameTypes)));
}

}  // namespace
}  // namespace nibblewick
