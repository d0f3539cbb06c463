// RunObserver.cpp
#include "app/economy/RunObserver.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "ui/AutoplayBot.h"
#include "ui/GameplayScreen.h"
#include "ui/LevelCompleteSummary.h"
#include "ui/UIHandler.h"

namespace nibblewick::app::economy {
namespace {

// Builds the record of one level by being called after every engine frame. AfterFrame waits until
// a level is playable, BeginLevel then fixes the start time, level number and upgrade levels,
// ObservePlay compares each later frame with them, and CompleteLevel closes the record. Purchases
// are not reported by the game but seen as a change in the array returned here, whose order must
// match UpgradeTrack because RecordPurchases casts the index to it.
std::array<int, kTrackCount> TrackLevels(const GameDataWrapper& data) {
  return {data.speedData.level, data.hungerData.level, data.numberData.level, data.additionGameData.level};
}

// Playable: loaded, bound, with its screens and coin total, and not yet completed (the
// completed level stays bound while its panel waits for the next-level button).
bool IsPlaying(const GameManager& manager) {
  return !manager.IsLoading() && manager.gameLogic() != nullptr && !manager.gameLogic()->isGameOver &&
         manager.totalGameCoin() != nullptr && UIHandler::GameplayScreenOf(manager) != nullptr;
}

}  // namespace

RunObserver::RunObserver(GameType game, std::uint64_t seed) {
  record_.game = game;
  record_.seed = seed;
}

// Leaves the game open; BeginLevel fills in whichever one is being played.
RunObserver::RunObserver(std::uint64_t seed) : anyGame_(true) { record_.seed = seed; }

void RunObserver::AfterFrame(engine::Engine& engine) {
  GameManager* manager = GameManager::Instance();
  if (completed_ || manager == nullptr) return;
  const double seconds = engine.Time().time - startTime_;
  // The level number grows on the frame the level completes, while its game is still current.
  if (started_ && manager->LevelNumber() > levelNumber_) return CompleteLevel(*manager, seconds);
  if (!IsPlaying(*manager)) return;
  // ObservePlay follows on the same frame, so the curve starts with a sample at 0 seconds.
  if (!started_) BeginLevel(engine, *manager);
  ObservePlay(engine.Time(), *manager);
}

void RunObserver::BeginLevel(engine::Engine& engine, GameManager& manager) {
  const GameType playing = manager.gameLogic()->LogicGameType();
  if (anyGame_) record_.game = playing;
  if (playing != record_.game) {
    throw engine::Error(fmt::format("{} was played instead of {}", GameTypeName(playing), GameTypeName(record_.game)));
  }
  started_ = true;
  startTime_ = engine.Time().time;
  levelNumber_ = manager.LevelNumber();
  record_.levelNumber = levelNumber_;
  // The baseline: levels already held at the start are not counted as purchases.
  levels_ = TrackLevels(*manager.currentGameInfo()->gameDataWrapper);
  bot_ = engine.FindObjectOfType<AutoplayBot>();
  if (!bot_) throw engine::Error("the game scene has no autoplay bot");
}

void RunObserver::ObservePlay(const engine::GameTime& time, GameManager& manager) {
  const CoinSample now{time.time - startTime_, manager.totalGameCoin()->Value().RealValue()};
  const auto levels = TrackLevels(*manager.currentGameInfo()->gameDataWrapper);
  const bool purchased = levels != levels_;
  if (purchased) {
    // The curve drops straight down at a purchase rather than sloping from the last sample.
    record_.coins.push_back(last_);
    // Never reached on a level's first frame, as BeginLevel has just read the same levels; last_
    // is therefore a real sample.
    record_.coins.push_back(now);
    RecordPurchases(levels, now.seconds, now.coins);
  } else if (time.frameCount % kFramesPerSample == 0 || record_.coins.empty()) {
    record_.coins.push_back(now);
  }
  const AutoplayBot* bot = bot_.Get();
  // A missing bot counts as nothing affordable.
  waits_.OnFrame(now.seconds, purchased, bot != nullptr && bot->CheapestAffordable() != nullptr);
  last_ = now;
}

void RunObserver::RecordPurchases(const std::array<int, kTrackCount>& levels, double seconds, double coins) {
  for (std::size_t track = 0; track < kTrackCount; ++track) {
    // A track going from 3 to 5 within one frame adds two purchases with the same time and coin
    // total.
    for (int bought = levels_[track]; bought < levels[track]; ++bought) {
      record_.purchases.push_back({seconds, coins, static_cast<UpgradeTrack>(track)});
    }
  }
  // Without this the same purchase would be recorded again on the next frame.
  levels_ = levels;
}

void RunObserver::CompleteLevel(GameManager& manager, double seconds) {
  const GameplayScreen* screen = UIHandler::GameplayScreenOf(manager);
  const LevelCompleteSummary* summary = screen != nullptr ? screen->levelSummary.Get() : nullptr;
  if (summary == nullptr) throw engine::Error("the level-complete panel has no summary of the level");
  completed_ = true;
  record_.secondsToComplete = seconds;
  record_.coinsEarned = summary->CoinsEarned().RealValue();
  record_.upgrades = TrackLevels(*manager.currentGameInfo()->gameDataWrapper);
  record_.rewardPerBite = manager.gameLogic() != nullptr ? manager.gameLogic()->coinRewardPerBite().RealValue() : 0;
  record_.longestWaitSeconds = waits_.Longest();
  // The total read on this frame already belongs to the next game's fresh start.
  record_.coins.push_back({seconds, last_.coins});
  // last_ holds the total of the last frame observed in play.
  record_.coinTotalAtEnd = last_.coins;
}

}  // namespace nibblewick::app::economy
