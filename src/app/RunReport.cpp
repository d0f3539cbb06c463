// RunReport.cpp
#include "app/RunReport.h"

#include <unistd.h>

#include <fmt/format.h>

#include "core/BaseGameLogic.h"
#include "core/GameManager.h"
#include "core/GameType.h"
#include "ui/GameplayScreen.h"
#include "ui/LevelCompleteSummary.h"
#include "ui/UIHandler.h"

namespace nibblewick::app {
namespace {

// Upgrades bought on the level's four tracks; the finished level's tracks are still in memory
// on the frame it completes, though its saved data is already gone.
int UpgradesBought(const GameInfo& game) {
  const GameDataWrapper& data = *game.gameDataWrapper;
  return data.speedData.level + data.hungerData.level + data.numberData.level + data.additionGameData.level;
}

const LevelCompleteSummary* Summary(GameManager& manager) {
  const GameplayScreen* screen = UIHandler::GameplayScreenOf(manager);
  return screen != nullptr ? screen->levelSummary.Get() : nullptr;
}

}  // namespace

RunReport::RunReport(std::FILE* out) : out_(out), terminal_(::isatty(::fileno(out)) == 1) {}

void RunReport::AfterFrame(const engine::GameTime& time) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr || manager->currentGameInfo() == nullptr) return;
  const int levelNumber = manager->LevelNumber();
  // The level number grows on the frame a level completes, while its game is still current.
  if (lastLevelNumber_ && levelNumber > *lastLevelNumber_ && !terminal_) ReportCompletion(*manager, *lastLevelNumber_);
  lastLevelNumber_ = levelNumber;
  if (terminal_ && time.frameCount % kFramesPerRedraw == 0) DrawProgress(*manager, time);
}

void RunReport::Finish() {
  if (drawn_) fmt::print(out_, "\n");
  std::fflush(out_);
}

void RunReport::ReportCompletion(GameManager& manager, int levelNumber) {
  const LevelCompleteSummary* summary = Summary(manager);
  if (summary == nullptr) return;
  const GameInfo& game = *manager.currentGameInfo();
  fmt::print(out_, "level {} {} completed after {:.1f} s game time, {} coins earned, {} upgrades bought\n", levelNumber,
             GameTypeName(game.gameType), summary->PlaySeconds(), summary->CoinsEarned().ToStringInCurrency(),
             UpgradesBought(game));
  std::fflush(out_);
}

void RunReport::DrawProgress(GameManager& manager, const engine::GameTime& time) {
  const BaseGameLogic* logic = manager.gameLogic();
  const IdleCurrencyDatabaseProperty* coins = manager.totalGameCoin();
  if (logic == nullptr || coins == nullptr || manager.IsLoading()) return;
  // "\x1b[K" clears what a longer earlier line left at the end.
  fmt::print(out_, "\rlevel {} {} {:3.0f}% {} coins {:.0f} s game time\x1b[K", manager.LevelNumber(),
             GameTypeName(manager.currentGameInfo()->gameType), logic->gameProgress() * 100,
             coins->Value().ToStringInCurrency(), time.time);
  std::fflush(out_);
  drawn_ = true;
}

}  // namespace nibblewick::app
