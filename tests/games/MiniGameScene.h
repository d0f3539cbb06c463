// MiniGameScene.h: a mini-game's authored data and its real scene with the logic bound to that
// data by hand, as the game manager binds it, for the games' own tests.
#pragma once

#include "BuildInfo.h"

#include <memory>
#include <string>

#include "core/BaseGameLogic.h"
#include "core/GameDataJson.h"
#include "engine/Engine.h"

namespace nibblewick::testing {

// fileName: under the assets' data folder, as "flies.json".
inline std::shared_ptr<GameDataWrapper> LoadAuthoredGameData(const std::string& fileName) {
  auto data =
      std::make_shared<GameDataWrapper>(LoadGameDataFile(std::string(NIBBLEWICK_ASSET_DIR) + "/data/" + fileName));
  data->Init();
  return data;
}

// Loads the scene as build index 0 and binds its logic to data, with a per-bite reward of 10.
template <class Logic>
Logic& LoadBoundScene(engine::Engine& engine, engine::SceneBuilder build,
                      const std::shared_ptr<GameDataWrapper>& data) {
  engine.Scenes().Register(0, "MiniGame", std::move(build));
  engine.Scenes().LoadScene(0);
  Logic& logic = *engine.FindObjectOfType<Logic>();
  logic.gameDataWrapper = data;
  logic.speedData = &data->speedData;
  logic.numberData = &data->numberData;
  logic.hungerData = &data->hungerData;
  logic.additionGameData = &data->additionGameData;
  logic.SetcoinRewardPerBite(MyCurrency::IdleCurrency(10));
  return logic;
}

}  // namespace nibblewick::testing
