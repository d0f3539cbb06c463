// TermiteFixture.h: the real termite scene with its logic bound to game data by hand (no game
// manager), ticked once per frame by a small driver, over an in-memory store.
#pragma once

#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <memory>

#include "../MiniGameScene.h"
#include "GameContextFixture.h"
#include "core/GameDataJson.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/termite/TermiteGameLogic.h"
#include "persistence/DataManager.h"
#include "scenes/TermiteScene.h"

namespace nibblewick::testing {

// Forwards one tick per frame, as the game manager does.
class Ticker : public engine::Component {
 public:
  engine::Ref<BaseGameLogic> logic;

 protected:
  void Update() override {
    if (logic) logic->Tick();
  }
};

class TermiteTest : public testing::GameContextTest {
 protected:
  TermiteTest() { data = LoadAuthoredGameData("termite.json"); }
  ~TermiteTest() override { engine_.reset(); }

  // Builds the scene and binds its logic; Start() then loads the level as the manager would.
  TermiteGameLogic& Build() {
    engine_ = std::make_unique<engine::Engine>(seed);
    logic = &LoadBoundScene<TermiteGameLogic>(*engine_, scenes::BuildTermiteScene, data);
    engine_->CreateObject("Ticker").AddComponent<Ticker>().logic = engine::Ref<BaseGameLogic>(logic);
    return *logic;
  }
  TermiteGameLogic& Start() {
    Build();
    logic->LoadGame();
    logic->LoadLevelData();
    return *logic;
  }
  engine::FixedStepDriver Driver() { return engine::FixedStepDriver(*engine_); }

  std::uint64_t seed = 3;  // of the engine Build() makes
  std::shared_ptr<GameDataWrapper> data;
  std::unique_ptr<engine::Engine> engine_;
  TermiteGameLogic* logic = nullptr;
};

}  // namespace nibblewick::testing
