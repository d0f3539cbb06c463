// GameUiFixture.h: the game scene's real UI on a headless engine, bound to a game that the test
// builds (no GameManager), with an in-memory store, recorded haptics and recorded analytics.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameContextFixture.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/EventData.h"
#include "core/BaseGameLogic.h"
#include "core/GameDataWrapper.h"
#include "core/GameInfo.h"
#include "engine/Engine.h"
#include "engine/devices/Haptics.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "persistence/DataManager.h"
#include "scenes/GameSceneUi.h"
#include "ui/FxManager.h"
#include "ui/GameplayScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/SettingView.h"
#include "ui/UIHandler.h"

namespace nibblewick::testing {

// A mini-game logic that does nothing; the screen only listens to its manAction.
class IdleLogic : public BaseGameLogic {
 public:
  explicit IdleLogic(GameType type) : type_(type) {}
  GameType LogicGameType() const override { return type_; }
  void LoadGame() override {}
  void OnNumberDataUpdated() override {}
  void OnHungerDataUpdated() override {}
  void OnSpeedDataUpdated() override {}
  void SaveGameProgress() override {}
  void LoadLevelData() override {}

 private:
  GameType type_;
};

// An analytics backend that keeps the names it receives.
class EventRecorder : public engine::Component, public IAnalyticsService {
 public:
  bool Initilized() override { return true; }
  void LogCustomEvent(const EventData& eventData) override { names.push_back(eventData.eventName); }
  std::vector<std::string> names;
};

// What a test may change about the game before it is bound.
struct GameSetup {
  GameType type = GameType::Bug_game;
  float numberValue = 2;  // below 2: a fresh game with the tutorial
  float extraValue = 3;
  int hungerLevel = 0;  // stored row of a three-row hunger table
  double coins = 0;
};

class GameUiTest : public testing::GameContextTest {
 protected:
  GameUiTest() {
    auto recording = std::make_unique<engine::RecordingHaptics>();
    haptics = recording.get();
    engine.SetHaptics(std::move(recording));
    engine::GameObject& analytics = engine.CreateObject("Analytics");
    recorder = &analytics.AddComponent<EventRecorder>();
    analytics.AddComponent<AnalyticsManager>();
    ui = scenes::BuildGameSceneUi(engine.Scenes().ActiveScene());
    Frames(1);
    ui.uiHandler->loadingScreen->Hide();
  }
  // Builds the game's data over the store, binds it to the handler and starts the screen.
  void Bind(const GameSetup& setup = {}) {
    auto data = std::make_shared<GameDataWrapper>();
    data->gameType = setup.type;
    data->defaultStartingCoin = MyCurrency::IdleCurrency(setup.coins);
    data->speedData = Track("speed", 100, 1);
    data->numberData = Track("number", 200, setup.numberValue);
    data->additionGameData = Track("extra", 300, setup.extraValue);
    data->hungerData.name = "test_hunger";
    for (int row = 0; row < 3; ++row) {
      data->hungerData.raws.push_back(
          {row + 1, 4.0f - static_cast<float>(row), 1, MyCurrency::IdleCurrency(500.0 * (row + 1))});
    }
    DataManager::SetInt(data->hungerData.LevelKey(), setup.hungerLevel);
    data->Init();
    logic = &engine.CreateObject("Logic").AddComponent<IdleLogic>(setup.type);
    info.gameName = "Bug Game";
    info.gameType = setup.type;
    info.manBtnText = "Bite";
    info.gameDataWrapper = data;
    info.baseGameLogic = engine::Ref<BaseGameLogic>(logic);
    ui.uiHandler->SetData(info);
    Screen().StartGame(info);
  }

  static GamePredefineData Track(const std::string& name, int cost, float value) {
    GamePredefineData track;
    track.name = "test_" + name;
    track.initialCost = cost;
    track.costPercentage = 1.5f;
    track.initialValue = value;
    track.valuePercentage = 1;
    return track;
  }

  void Frames(int n) { driver.RunFrames(n); }
  void Seconds(double s) { driver.RunSeconds(s); }
  // A tap at the centre of the button's picture, delivered in the next frame.
  void Tap(const engine::Button& button) {
    engine.Pointers().Tap(engine.Pointers().ScreenCenterOf(*button.gameObject().GetComponent<engine::Image>()));
    Frames(1);
  }

  GameplayScreen& Screen() { return *ui.uiHandler->gameplayScreen; }
  SettingView& Settings() { return *ui.uiHandler->settingView; }
  GameDataWrapper& Data() { return *info.gameDataWrapper; }
  IdleCurrencyDatabaseProperty& Coins() { return *ui.uiHandler->totalGameCoin(); }
  void SetCoins(double amount) { Coins().SetValue(MyCurrency::IdleCurrency(amount)); }
  int Played(engine::HapticPattern pattern) const {
    return static_cast<int>(std::count(haptics->played.begin(), haptics->played.end(), pattern));
  }

  engine::Engine engine{7};
  engine::FixedStepDriver driver{engine};
  engine::RecordingHaptics* haptics = nullptr;  // owned by the engine
  EventRecorder* recorder = nullptr;
  IdleLogic* logic = nullptr;
  scenes::GameSceneUi ui;
  GameInfo info;
};

}  // namespace nibblewick::testing
