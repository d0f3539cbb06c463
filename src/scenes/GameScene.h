// GameScene.h: the game scene: the GameManager with the mini-games in play, the UI handler
// with its screens, the feedback manager, analytics and vibration; all kept across the
// mini-game loads that replace every other scene.
#pragma once

#include <vector>

#include "core/GameInfo.h"

namespace nibblewick::engine {
class Scene;
}

namespace nibblewick::scenes {

// Fills scene; the game data of every record must already be in StaticData. With autoplay a bot
// plays through the screens.
void BuildGameScene(engine::Scene& scene, std::vector<GameInfo> games, bool autoplay);

}  // namespace nibblewick::scenes
