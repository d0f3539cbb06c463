// SceneRegistry.cpp: until the game's own scenes exist, the start scene is an empty stage.
#include "scenes/SceneRegistry.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace nibblewick::scenes {

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register(kFirstSceneIndex, "Stage", [](engine::Scene& scene) { scene.CreateObject("Stage"); });
}

}  // namespace nibblewick::scenes
