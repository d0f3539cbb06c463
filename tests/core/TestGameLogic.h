// TestGameLogic.h: a small mini-game for driving the real manager and screens headless.
// Every creature bites once per hunger bite time; each bite eats one of `parts` pieces and pays
// the reward at the origin; the level completes when every piece is eaten.
#pragma once

#include <algorithm>
#include <string>

#include "core/BaseGameLogic.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "persistence/DataManager.h"

namespace nibblewick::testing {

class TestGameLogic : public BaseGameLogic {
 public:
  explicit TestGameLogic(GameType type, int parts) : type_(type), parts_(parts) {}
  TestGameLogic(const TestGameLogic&) = default;

  using BaseGameLogic::IsSoundOn;
  using BaseGameLogic::Manager;

  GameType LogicGameType() const override { return type_; }
  int Eaten() const { return eaten_; }
  int Ticks() const { return ticks_; }
  int Saves() const { return saves_; }
  void EatAllButOne() { eaten_ = parts_ - 1; }

  void Tick() override {
    ++ticks_;
    if (isGameOver) return;
    clock_ += engine().Time().deltaTime * std::max(1.0f, numberData->value);
    const float biteTime = hungerData->GetCurrentLevelData().biteTime;
    while (clock_ >= biteTime && eaten_ < parts_) {
      clock_ -= biteTime;
      ++eaten_;
      GiveCoinToPlayer({0, 0, 0}, coinRewardPerBite() * profitMultiplier);
      OnProgressUpdate(static_cast<float>(eaten_) / static_cast<float>(parts_));
      if (eaten_ == parts_) {
        isGameOver = true;
        onGameLevelCompleted.Raise();
      }
    }
  }
  void LoadGame() override {}
  void OnNumberDataUpdated() override { OnNewBugAdded(); }
  void OnHungerDataUpdated() override {}
  void OnSpeedDataUpdated() override {}
  void SaveGameProgress() override {
    ++saves_;
    DataManager::SetInt(Key(), eaten_);
  }
  void LoadLevelData() override {
    eaten_ = DataManager::GetInt(Key(), 0);
    OnProgressUpdate(static_cast<float>(eaten_) / static_cast<float>(parts_));
  }

 private:
  std::string Key() const { return "test_progress_" + std::string(GameTypeName(type_)); }

  GameType type_;
  int parts_;
  int eaten_ = 0;
  int ticks_ = 0;
  int saves_ = 0;
  double clock_ = 0;
};

// A mini-game scene: a main camera looking at the origin and the logic of type with parts pieces.
inline void RegisterTestMiniGame(engine::SceneManager& scenes, int index, GameType type, int parts) {
  scenes.Register(index, std::string(GameTypeName(type)), [type, parts](engine::Scene& s) {
    engine::GameObject& camera = s.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 0, -10});
    s.CreateObject("Logic").AddComponent<TestGameLogic>(type, parts);
  });
}

}  // namespace nibblewick::testing
