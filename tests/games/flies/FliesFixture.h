// FliesFixture.h: the real flies scene with its logic bound to the authored game data by hand
// (no game manager), over an in-memory store, stepped at a fixed frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../MiniGameScene.h"
#include "GameContextFixture.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "games/flies/FliesGameLogic.h"
#include "persistence/DataManager.h"
#include "scenes/FliesScene.h"

namespace nibblewick::testing {

class FliesTest : public testing::GameContextTest {
 protected:
  static constexpr float kFrame = engine::FixedStepDriver::kDefaultStep;

  FliesTest() {
    data = LoadAuthoredGameData("flies.json");
    data->numberData.value = 0;  // flies are made by the tests unless one says otherwise
  }
  ~FliesTest() override { engine_.reset(); }

  // Builds the scene and binds its logic to the data.
  FliesGameLogic& Build() {
    engine_ = std::make_unique<engine::Engine>(7);
    logic = &LoadBoundScene<FliesGameLogic>(*engine_, scenes::BuildFliesScene, data);
    return *logic;
  }
  // Loads the level as the manager would.
  FliesGameLogic& Start() {
    Build();
    logic->LoadGame();
    logic->LoadLevelData();
    return *logic;
  }
  FlyBehaviour& NewFly() {
    logic->GenerateFly();
    return *logic->flies.back();
  }
  CakePartView& Part(std::size_t i) const { return *logic->cakeGameLevelView->cakePartViews.at(i); }
  std::size_t PartCount() const { return logic->cakeGameLevelView->cakePartViews.size(); }
  float BiteTime() const { return data->hungerData.GetCurrentLevelData().biteTime; }
  void Frames(int n, float step = kFrame) {
    for (int i = 0; i < n; ++i) engine_->Step(step);
  }
  bool RunUntil(const std::function<bool()>& stop, int maxFrames) {
    return engine::FixedStepDriver(*engine_).RunUntil(stop, maxFrames);
  }

  std::shared_ptr<GameDataWrapper> data;
  std::unique_ptr<engine::Engine> engine_;
  FliesGameLogic* logic = nullptr;
};

}  // namespace nibblewick::testing
