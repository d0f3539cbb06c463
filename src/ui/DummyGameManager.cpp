// DummyGameManager.cpp
#include "ui/DummyGameManager.h"

namespace nibblewick {

// Loads the game before its level data; without gameLogic it does nothing.
void DummyGameManager::Start() {
  if (auto* logic = gameLogic.Get()) {
    logic->LoadGame();
    logic->LoadLevelData();
  }
}

}  // namespace nibblewick
