// PersonGameFixture.h: a real bedroom scene (bug or mosquito) with its logic bound to the game
// data by hand (no game manager), over an in-memory store, stepped at a fixed 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameContextFixture.h"
#include "MiniGameScene.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/scene/Scene.h"
#include "games/bedroom/BugGameProgressData.h"
#include "games/bedroom/Person.h"
#include "persistence/DataManagerRecords.h"

namespace nibblewick::testing {

template <class Logic>
class PersonGameTest : public testing::GameContextTest {
 protected:
  PersonGameTest(const std::string& dataFile, engine::SceneBuilder build) : build_(std::move(build)) {
    data = LoadAuthoredGameData(dataFile);
  }
  ~PersonGameTest() override { engine_.reset(); }

  // Builds the scene and binds its logic, with `insects` insects; nothing is loaded yet.
  Logic& Build(int insects = 1, std::uint64_t seed = 3) {
    engine_ = std::make_unique<engine::Engine>(seed);
    logic = &LoadBoundScene<Logic>(*engine_, build_, data);
    data->numberData.value = static_cast<float>(insects);
    logic->onCoinRewardReceived.Add([this](engine::Vector3, MyCurrency::IdleCurrency) { ++payments; });
    logic->onGameLevelCompleted.Add([this] { ++completions; });
    logic->onProgressChangeEvent.Add([this](float p) { progress.push_back(p); });
    Driver().RunFrames(1);  // the scene's components start, as they do before the manager loads
    return *logic;
  }
  // As the manager's load does after the scene has started. With `spots`, the person keeps only
  // that many spots; `calm`: the person never turns.
  Logic& Start(int insects = 1, std::uint64_t seed = 3, int spots = -1, bool calm = false) {
    Build(insects, seed);
    if (spots >= 0) logic->person->list_Pimples.resize(static_cast<std::size_t>(spots));
    if (calm) data->additionGameData.value = 1e6f;
    logic->LoadGame();
    logic->LoadLevelData();
    return *logic;
  }
  // Plays the level with two insects and the shortest pose wait the game allows, once per seed.
  void ExpectTheLevelToEndUnderSeeds(std::uint64_t seeds) {
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
      Build(2, seed);
      data->additionGameData.value = 0.1f;
      logic->LoadGame();
      logic->LoadLevelData();
      EXPECT_TRUE(RunUntil([&] { return logic->isGameOver; }, 60 * 60 * 15)) << "seed " << seed;
    }
  }
  // Ten spots and three insects: the eleventh bite completes the level, the bar is full from the
  // tenth, and the completion deletes the progress record under progressKey.
  void ExpectTenSpotsToCompleteAtTheEleventhBite(const std::string& progressKey) {
    Start(3, 3, 10);
    ASSERT_TRUE(RunUntil([&] { return logic->isGameOver; }, 60 * 60 * 20)) << payments;
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(payments, 11);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 1.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);  // the completing bite leaves the bar full
    EXPECT_FALSE(DataManager::HasKey(progressKey));
  }
  // Sets the first four insects to states, with a bite of the second pending, and turns the
  // person. The pending bite must not finish.
  template <class State>
  void TurnThePersonWithInsectsIn(const State (&states)[4]) {
    for (std::size_t i = 0; i < 4; ++i) logic->bugs[i]->state = states[i];
    logic->bugs[1]->Invoke("BiteFinish", 0.1f, [] { ADD_FAILURE() << "a cancelled bite finished"; });
    logic->DoFlyAwayMosquitos(logic->person->animationHandler->animationHandler.states.front());
  }
  // With two calm insects, the record under progressKey counts every paid bite as it is paid, in
  // the record's declared field order.
  void ExpectEveryPaidBiteToBeStoredAtOnce(const std::string& progressKey) {
    Start(2, 3, -1, true);
    for (int bites = 1; bites <= 3; ++bites) {
      ASSERT_TRUE(RunUntil([&] { return payments >= bites; }, 60 * 60)) << bites;
      const auto stored = DataManager::GetObject<BugGameProgressData>(progressKey);
      ASSERT_TRUE(stored.has_value()) << bites;
      EXPECT_EQ(stored->totalBite, payments) << bites;
      const std::string levelId = progressKey.substr(std::string("progress_").size());
      EXPECT_EQ(DataManager::GetString(progressKey),
                R"({"levelId":")" + levelId + R"(","totalBug":0,"totalBite":)" + std::to_string(payments) + "}");
    }
  }
  engine::FixedStepDriver Driver() { return engine::FixedStepDriver(*engine_); }
  bool RunUntil(const std::function<bool()>& done, int frames) { return Driver().RunUntil(done, frames); }

  std::shared_ptr<GameDataWrapper> data;
  std::unique_ptr<engine::Engine> engine_;
  Logic* logic = nullptr;
  int payments = 0;
  int completions = 0;
  std::vector<float> progress;

 private:
  engine::SceneBuilder build_;
};

}  // namespace nibblewick::testing
