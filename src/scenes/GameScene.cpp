// GameScene.cpp: builds the game scene's long-lived objects and wires them together.
#include "scenes/GameScene.h"

#include "analytics/AnalyticsManager.h"
#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scenes/GameSceneUi.h"
#include "ui/AutoplayBot.h"
#include "ui/DonotDestroy.h"
#include "ui/FxManager.h"
#include "ui/UIHandler.h"
#include "ui/VibrationManager.h"

namespace nibblewick::scenes {

void BuildGameScene(engine::Scene& scene, std::vector<GameInfo> games, bool autoplay) {
  GameSceneUi ui = BuildGameSceneUi(scene);
  engine::GameObject& root = scene.CreateObject("GameManager");
  // Built inactive: the manager reads its records when it wakes.
  root.SetActive(false);
  root.AddComponent<DonotDestroy>();
  auto& manager = root.AddComponent<GameManager>();
  manager.UIHandler = ui.uiHandler;
  manager.fxManager = ui.fxManager;
  manager.coinTemplate = ui.coinTemplate;
  manager.gameInfos = std::move(games);
  root.AddComponent<AnalyticsManager>();
  root.AddComponent<VibrationManager>();
  if (autoplay) root.AddComponent<AutoplayBot>().screens = ui.uiHandler;
  root.SetActive(true);
}

}  // namespace nibblewick::scenes
