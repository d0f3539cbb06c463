// SceneRegistry.cpp: the playable games and the scene builders by build index.
#include "scenes/SceneRegistry.h"

#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/BugScene.h"
#include "scenes/FliesScene.h"
#include "scenes/GameScene.h"
#include "scenes/MosquitoScene.h"
#include "scenes/TermiteScene.h"

namespace nibblewick::scenes {

namespace {

// One mini-game as the manager's cycle sees it; the scene name is the game's name. The extra
// title says, with the button's "N sec" under it, what the extra track times.
GameInfo Game(std::string name, GameType type, int sceneIndex, engine::Sprite insect, engine::Sprite extraIcon,
              std::string extraTitle) {
  GameInfo game;
  game.gameName = name;
  game.gameType = type;
  game.sceneName = std::move(name);
  game.sceneIndex = sceneIndex;
  game.sprite = std::move(insect);
  game.manBtnSprite = std::move(extraIcon);
  game.manBtnText = std::move(extraTitle);
  return game;
}

}  // namespace

std::vector<GameInfo> PlayableGames() {
  using Shape = engine::Sprite::Shape;
  const engine::Sprite sleeper{"sleeper", Shape::Circle, {0.96f, 0.78f, 0.64f}};
  return {
      Game("Termite", GameType::Termite_game, kTermiteSceneIndex,
           {"termite", Shape::RoundedRectangle, {0.93f, 0.86f, 0.7f}}, {"queen", Shape::Circle, {0.9f, 0.7f, 0.3f}},
           "Queen"),
      Game("Flies", GameType::FliesGame, kFliesSceneIndex, {"fly", Shape::Circle, {0.25f, 0.27f, 0.32f}},
           {"cook", Shape::Circle, {0.96f, 0.8f, 0.66f}}, "Cook shoos"),
      Game("Bug", GameType::Bug_game, kBugSceneIndex, {"bug", Shape::Circle, {0.45f, 0.16f, 0.1f}}, sleeper,
           "Turns over"),
      Game("Mosquito", GameType::Mosquito_game, kMosquitoSceneIndex, {"mosquito", Shape::Circle, {0.18f, 0.17f, 0.2f}},
           sleeper, "Turns over"),
  };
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
