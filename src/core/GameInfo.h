// GameInfo.h: one mini-game as the game scene lists it: names, scene, pictures and its bound
// game data. Records are owned by the GameManager (its gameInfos, in play order).
#pragma once

#include <memory>
#include <string>

#include "core/GameDataWrapper.h"
#include "core/GameType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace nibblewick {

class BaseGameLogic;

struct GameInfo {
  std::string gameName;  // display name; lower-cased in analytics event names
  GameType gameType = GameType::Termite_game;
  std::string sceneName;                             // informative; loading uses sceneIndex
  int sceneIndex = -1;                               // build index of the mini-game's scene
  engine::Ref<BaseGameLogic> baseGameLogic;          // found in the loaded scene by the load routine
  engine::Sprite sprite;                             // the insect picture of the gameplay screen
  engine::Sprite manBtnSprite;                       // icon of the extra upgrade button
  std::string manBtnText;                            // title of the extra upgrade button
  std::shared_ptr<GameDataWrapper> gameDataWrapper;  // bound at the manager's creation
};

}  // namespace nibblewick
