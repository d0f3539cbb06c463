// GameFixture.h: the real game scene with two test mini-games (termite and bug types), an
// in-memory store that survives "restarts" (a new engine over the same store), recorded
// haptics and analytics.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/FakeWallClock.h"
#include "StoreFixture.h"
#include "TestGameData.h"
#include "TestGameLogic.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/EventData.h"
#include "analytics/IAnalyticsService.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/Haptics.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/render/Camera.h"
#include "scenes/GameScene.h"
#include "ui/GameplayScreen.h"
#include "ui/UIHandler.h"

namespace nibblewick::testing {

// Keeps the names of delivered analytics events.
class RecordingAnalytics : public engine::Component, public IAnalyticsService {
 public:
  explicit RecordingAnalytics(std::vector<std::string>* names) : names_(names) {}
  bool Initilized() override { return true; }
  void LogCustomEvent(const EventData& e) override { names_->push_back(e.eventName); }

 private:
  std::vector<std::string>* names_;
};

class GameTest : public TwoGamesTest {
 protected:
  static constexpr int kGameScene = 2;
  static constexpr int kTermiteScene = 3;
  static constexpr int kBugScene = 4;

  // The engine goes first: its analytics recorder writes into events.
  ~GameTest() override { engine_.reset(); }

  // Starts (or restarts) the game: a new engine over the same store.
  void Launch(int parts = 3) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(7);
    auto haptics = std::make_unique<engine::RecordingHaptics>();
    haptics_ = haptics.get();
    engine_->SetHaptics(std::move(haptics));
    engine_->SetWallClock(std::make_unique<FakeWallClock>(wallSeconds));
    auto& scenes = engine_->Scenes();
    scenes.Register(kGameScene, "Game", [](engine::Scene& s) {
      scenes::BuildGameScene(s, TestGameInfos(kTermiteScene, kBugScene), false);
    });
    RegisterTestMiniGame(scenes, kTermiteScene, GameType::Termite_game, parts);
    RegisterTestMiniGame(scenes, kBugScene, GameType::Bug_game, parts);
    scenes.LoadScene(kGameScene);
    Manager().gameObject().CreateChild("Recorder").AddComponent<RecordingAnalytics>(&events);
    WaitForLoad();
  }

  void WaitForLoad() {
    engine::FixedStepDriver(*engine_).RunFrames(1);
    ASSERT_TRUE(engine::FixedStepDriver(*engine_).RunUntil([&] { return !Manager().IsLoading(); }, 600));
  }
  void Run(double seconds) { engine::FixedStepDriver(*engine_).RunSeconds(seconds); }
  bool RunUntil(const std::function<bool()>& f, int frames = 36000) {
    return engine::FixedStepDriver(*engine_).RunUntil(f, frames);
  }

  GameManager& Manager() { return *GameManager::Instance(); }
  TestGameLogic& Logic() { return static_cast<TestGameLogic&>(*Manager().gameLogic()); }
  GameplayScreen& Screen() { return *dynamic_cast<UIHandler&>(*Manager().UIHandler).gameplayScreen; }
  MyCurrency::IdleCurrency Coins() { return Manager().totalGameCoin()->Value(); }
  bool HasEvent(const std::string& name) { return std::count(events.begin(), events.end(), name) > 0; }

  double wallSeconds = 0;  // the time of day the game reads; moved by hand
  std::unique_ptr<engine::Engine> engine_;
  engine::RecordingHaptics* haptics_ = nullptr;
  std::vector<std::string> events;
};

}  // namespace nibblewick::testing
