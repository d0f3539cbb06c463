// SceneRegistry.cpp: the playable games and the scene builders by build index.
#include "scenes/SceneRegistry.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/BugScene.h"
#include "scenes/FliesScene.h"
#include "scenes/GameScene.h"
#include "scenes/MosquitoScene.h"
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
  GameInfo flies;
  flies.gameName = "Flies";
  flies.gameType = GameType::FliesGame;
  flies.sceneName = "Flies";
  flies.sceneIndex = kFliesSceneIndex;
  flies.sprite = {"fly", engine::Sprite::Shape::Circle, {0.25f, 0.27f, 0.32f}};
  flies.manBtnSprite = {"cook", engine::Sprite::Shape::Circle, {0.96f, 0.8f, 0.66f}};
  flies.manBtnText = "Cook";
  GameInfo bug;
  bug.gameName = "Bug";
  bug.gameType = GameType::Bug_game;
  bug.sceneName = "Bug";
  bug.sceneIndex = kBugSceneIndex;
  bug.sprite = {"bug", engine::Sprite::Shape::Circle, {0.45f, 0.16f, 0.1f}};
  bug.manBtnSprite = {"sleeper", engine::Sprite::Shape::Circle, {0.96f, 0.78f, 0.64f}};
  bug.manBtnText = "Sleeper";
  GameInfo mosquito;
  mosquito.gameName = "Mosquito";
  mosquito.gameType = GameType::Mosquito_game;
  mosquito.sceneName = "Mosquito";
  mosquito.sceneIndex = kMosquitoSceneIndex;
  mosquito.sprite = {"mosquito", engine::Sprite::Shape::Circle, {0.18f, 0.17f, 0.2f}};
  mosquito.manBtnSprite = bug.manBtnSprite;
  mosquito.manBtnText = bug.manBtnText;
  return {termite, flies, bug, mosquito};
}

void RegisterGameScenes(engine::SceneManager& scenes, bool autoplay) {
  scenes.Register(kGameSceneIndex, "Game",
                  [autoplay](engine::Scene& scene) { BuildGameScene(scene, PlayableGames(), autoplay); });
  scenes.Register(kTermiteSceneIndex, "Termite", BuildTermiteScene);
  scenes.Register(kFliesSceneIndex, "Flies", BuildFliesScene);
  scenes.Register(kBugSceneIndex, "Bug", BuildBugScene);
  scenes.Register(kMosquitoSceneIndex, "Mosquito", BuildMosquitoScene);
}

}  // namespace nibblewick::scenes
