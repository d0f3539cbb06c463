// CoreState.h: one run's share of the game flow: the working copies of the mini-games' data,
// the three feedback switches over the run's store, the remote A/B variant, the game manager, and where caught errors
// are reported.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/GameDataWrapper.h"
#include "engine/context/RunSlot.h"
#include "persistence/BoolDatabaseProperty.h"

namespace nibblewick {

class GameManager;

struct CoreState {
  std::vector<std::shared_ptr<GameDataWrapper>> gameData;  // published at start-up
  // Created at first use, over the store bound then.
  std::unique_ptr<BoolDatabaseProperty> sound;
  std::unique_ptr<BoolDatabaseProperty> music;
  std::unique_ptr<BoolDatabaseProperty> haptic;
  std::string abTestValue = Constants::AB_TEST_DEFAULT_VALUE;  // the remote A/B variant
  GameManager* gameManager = nullptr;                          // the primary one; not owned
  std::function<void(const std::string&)> crashSink;           // empty: the error log
};

using CurrentCore = engine::RunSlot<CoreState>;

}  // namespace nibblewick
