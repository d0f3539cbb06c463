// SceneRegistry.cpp: the playable games and the scene builders by build index.
#include "scenes/SceneRegistry.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/TermiteScene.h"

namespace nibblewick::scenes {

std::vector<GameInfo> PlayableGames() {
  GameInfo termite;
  termite.gameName = "Termite";
  termite.gameType = GameType::Termite_game;
  termite.sceneName = "Termite";
  termite.sceneIndex = kTermiteSceneIndex;
  termite.sprite = {"termite", engine::Sprite::Shape::RoundedRectangle, {0.93f, 0.86f, 0.7f}};
  termite.manBtnSprite = {"queen", engine::Sprite::Shape::Circle, {0.9f, 0.7f, 0.3f}};
  termite.manBtnText = "Queen";
  return {termite};
}

void RegisterGameScenes(engine::SceneManager& scenes, bool autoplay) {
  scenes.Register(kGameSceneIndex, "Game",
                  [autoplay](engine::Scene& scene) { BuildGameScene(scene, PlayableGames(), autoplay); });
  scenes.Register(kTermiteSceneIndex, "Termite", BuildTermiteScene);
}

}  // namespace nibblewick::scenes
