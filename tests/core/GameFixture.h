// GameFixture.h: the real game scene with two test mini-games (termite and bug types), an
// in-memory store that survives "restarts" (a new engine over the same store), recorded
// haptics and analytics.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoreFixture.h"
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

inline std::shared_ptr<GameDataWrapper> TestData(GameType type, int order, int rows = 3) {
  auto d = std::make_shared<GameDataWrapper>();
  d->gameType = type;
  d->gameOrder = order;
  d->defaultStartingCoin = MyCurrency::IdleCurrency(60);
  d->earning = MyCurrency::IdleCurrency(10);
  d->earningMultiplier = 2;
  const std::string prefix(GameTypeName(type));
  for (auto* t : {&d->speedData, &d->numberData, &d->additionGameData}) {
    t->initialCost = 50;
    t->costPercentage = 1.5f;
    t->initialValue = 1;
    t->valuePercentage = 1;
  }
  d->speedData.name = prefix + "_speed";
  d->numberData.name = prefix + "_number";
  d->additionGameData.name = prefix + "_man";
  d->hungerData.name = prefix + "_hunger";
  d->hungerData.raws.resize(static_cast<std::size_t>(rows));
  d->setHunderData();
  return d;
}

class GameTest : public StoreTest {
 protected:
  static constexpr int kGameScene = 2;
  static constexpr int kTermiteScene = 3;
  static constexpr int kBugScene = 4;

  GameTest() {
    AnalyticsManager::ResetClassState();
    // The bug game comes first in play order although the scene lists termites first.
    StaticData::gameDataWrappers() = {TestData(GameType::Termite_game, 1), TestData(GameType::Bug_game, 0)};
  }
  ~GameTest() override {
    engine_.reset();
    StaticData::gameDataWrappers().clear();
    AnalyticsManager::ResetClassState();
  }

  // Starts (or restarts) the game: a new engine over the same store.
  void Launch(int parts = 3) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(7);
    auto haptics = std::make_unique<engine::RecordingHaptics>();
    haptics_ = haptics.get();
    engine_->SetHaptics(std::move(haptics));
    auto& scenes = engine_->Scenes();
    scenes.Register(kGameScene, "Game", [](engine::Scene& s) {
      GameInfo termite;
      termite.gameName = "Termite Game";
      termite.gameType = GameType::Termite_game;
      termite.sceneIndex = kTermiteScene;
      GameInfo bug;
      bug.gameName = "Bug Game";
      bug.gameType = GameType::Bug_game;
      bug.sceneIndex = kBugScene;
      scenes::BuildGameScene(s, {termite, bug}, false);
    });
    for (auto [index, type] :
         {std::pair{kTermiteScene, GameType::Termite_game}, std::pair{kBugScene, GameType::Bug_game}}) {
      scenes.Register(index, std::string(GameTypeName(type)), [type = type, parts](engine::Scene& s) {
        engine::GameObject& camera = s.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.transform().SetPosition({0, 0, -10});
        s.CreateObject("Logic").AddComponent<TestGameLogic>(type, parts);
      });
    }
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
  GameplayScreen& Screen() { return *Manager().UIHandler->gameplayScreen; }
  MyCurrency::IdleCurrency Coins() { return Manager().totalGameCoin()->Value(); }
  bool HasEvent(const std::string& name) { return std::count(events.begin(), events.end(), name) > 0; }

  std::unique_ptr<engine::Engine> engine_;
  engine::RecordingHaptics* haptics_ = nullptr;
  std::vector<std::string> events;
};

}  // namespace nibblewick::testing
