// BootScenes.h: the two start-up scenes, built in code: the splash (build index 0) and the
// loading scene (1), which prepares the run and loads the game scene behind its bar.
#pragma once

#include <memory>
#include <vector>

#include "core/GameDataWrapper.h"

namespace nibblewick::engine {
class SceneManager;
}

namespace nibblewick::scenes {

inline constexpr int kSplashSceneIndex = 0;
inline constexpr int kLoadingSceneIndex = 1;

// authored: the game data as read from the assets; the loading scene publishes copies of it.
void RegisterBootScenes(engine::SceneManager& scenes, std::vector<std::shared_ptr<GameDataWrapper>> authored);

}  // namespace nibblewick::scenes
