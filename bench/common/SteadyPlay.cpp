// SteadyPlay.cpp: reaching and settling a mini-game for the frame-time benchmarks.
#include "SteadyPlay.h"

#include "BuildInfo.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/render/MeshShape.h"
#include "games/bug/BugGameLogic.h"
#include "games/flies/FliesGameLogic.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "games/termite/LevelModel.h"
#include "games/termite/TermiteGameLogic.h"

namespace nibblewick::bench {
namespace {

constexpr double kSettleSeconds = 5;       // game time for the last spawned creatures to spread out
constexpr double kLongestSpawn = 400;      // game seconds; termites come one every 0.25 s
constexpr std::int64_t kLoadFrames = 600;  // frames a mini-game may take to load
constexpr float kEndlessBite = 1e6f;       // seconds a bite takes: the level cannot end while it is measured

}  // namespace

// Every mini-game's insect track starts at the asked count, so the count holds whatever the
// cycle passes through. The authored value is the one set: the saved value is rebuilt from the
// level, and a saved count the level does not give is set aside as damaged.
void LoadEndlessGameData(int creatures) {
  for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
    d.numberData.initialValue = static_cast<float>(creatures);
    for (GamePredefineDataForHunger::Raw& row : d.hungerData.raws) row.biteTime = kEndlessBite;
    StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
  }
}

bool IsPlaying(GameType game) {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading() &&
         manager->currentGameInfo() != nullptr && manager->currentGameInfo()->gameType == game;
}

bool ReachGame(engine::Engine& engine, GameType game) {
  engine::FixedStepDriver driver(engine);
  for (std::size_t tries = 0; tries <= std::size(kAllGameTypes); ++tries) {
    // The manager exists a frame before its Start begins the first load.
    driver.RunUntil(
        [] {
          GameManager* manager = GameManager::Instance();
          return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
        },
        kLoadFrames);
    if (IsPlaying(game)) return true;
    if (GameManager::Instance() == nullptr) return false;
    GameManager::Instance()->NextGame();
  }
  return false;
}

bool Settle(engine::Engine& engine, int creatures) {
  BaseGameLogic& logic = *GameManager::Instance()->gameLogic();
  // The termite game scales its own per-part time by the hunger row, so it is made endless here.
  if (auto* termites = dynamic_cast<TermiteGameLogic*>(&logic)) termites->timeReqToEatOnePart = kEndlessBite;
  engine::FixedStepDriver driver(engine);
  const bool allIn = driver.RunUntil([&] { return Creatures(logic) >= static_cast<std::size_t>(creatures); },
                                     static_cast<std::int64_t>(kLongestSpawn / engine::FixedStepDriver::kDefaultStep));
  driver.RunSeconds(kSettleSeconds);
  return allIn;
}

std::size_t Creatures(BaseGameLogic& logic) {
  if (auto* termites = dynamic_cast<TermiteGameLogic*>(&logic)) return termites->levelModel->termiteControllers.size();
  if (auto* flies = dynamic_cast<FliesGameLogic*>(&logic)) return flies->flies.size();
  if (auto* bugs = dynamic_cast<BugGameLogic*>(&logic)) return bugs->bugs.size();
  if (auto* mosquitoes = dynamic_cast<MosquitoGameLogic*>(&logic)) return mosquitoes->bugs.size();
  return 0;
}

std::size_t ShapeCount(const engine::Engine& engine) {
  std::size_t count = 0;
  engine.Renderables().meshShapes.ForEach([&](const engine::MeshShape&) { ++count; });
  return count;
}

double Percentile(std::vector<double> samples, double part) {
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(std::lround(part * static_cast<double>(samples.size() - 1)));
  return samples[index];
}

}  // namespace nibblewick::bench
