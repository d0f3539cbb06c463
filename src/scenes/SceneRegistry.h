// SceneRegistry.h: registers every scene of the game with its build index.
#pragma once

namespace nibblewick::engine {
class SceneManager;
}

namespace nibblewick::scenes {

// The scene the game starts with.
inline constexpr int kFirstSceneIndex = 0;

void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace nibblewick::scenes
