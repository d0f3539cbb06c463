// SceneRegistry.h: every scene of the game by build index.
#pragma once

#include <vector>

#include "core/GameInfo.h"

namespace nibblewick::engine {
class SceneManager;
}

namespace nibblewick::scenes {

inline constexpr int kGameSceneIndex = 2;
inline constexpr int kTermiteSceneIndex = 3;
inline constexpr int kFliesSceneIndex = 4;
inline constexpr int kBugSceneIndex = 5;
inline constexpr int kMosquitoSceneIndex = 6;
// Where a run that skips start-up begins (tests); the app itself opens the splash (BootScenes.h).
inline constexpr int kFirstSceneIndex = kGameSceneIndex;

// The mini-games whose scenes exist, in scene order (the game data decides the play order).
std::vector<GameInfo> PlayableGames();
// With autoplay the game scene carries a bot that plays through the screens.
void RegisterGameScenes(engine::SceneManager& scenes, bool autoplay);

}  // namespace nibblewick::scenes
