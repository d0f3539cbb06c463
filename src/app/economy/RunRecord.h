// RunRecord.h: what one economy run found out about one mini-game: the figures of its table row
// and the coin curve of its chart. Times are game seconds since the level became playable;
// amounts are coins as doubles (the chart and the statistics need arithmetic, not notation).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/GameType.h"

namespace nibblewick::app::economy {

// The four upgrade tracks, in the order of the gameplay screen's buttons.
enum class UpgradeTrack : std::uint8_t { Speed = 0, Hunger = 1, Number = 2, Extra = 3 };
inline constexpr std::size_t kTrackCount = 4;

struct CoinSample {
  double seconds = 0;  // game time since the level became playable
  double coins = 0;    // the coin total then
};

struct Purchase {
  double seconds = 0;     // game time since the level became playable
  double coinsAfter = 0;  // the coin total once the price was paid
  UpgradeTrack track = UpgradeTrack::Speed;
};

struct RunRecord {
  GameType game = GameType::Termite_game;
  std::uint64_t seed = 0;
  int levelNumber = 1;  // the level number the game showed while the level ran
  double secondsToComplete = 0;
  double coinsEarned = 0;                   // rises of the coin total; purchases do not count
  double coinTotalAtEnd = 0;                // the coin total when the level completed
  std::array<int, kTrackCount> upgrades{};  // bought per track, indexed by UpgradeTrack
  double rewardPerBite = 0;                 // when the level completed
  double longestWaitSeconds = 0;            // see WaitClock
  std::vector<CoinSample> coins;            // in time order, a few per second
  std::vector<Purchase> purchases;          // in time order
};

// Indexed by UpgradeTrack.
inline constexpr std::array<std::string_view, kTrackCount> kTrackNames = {"speed", "hunger", "number", "extra"};

// The levels one seed played through the cycle, in level order.
struct LevelsRun {
  std::uint64_t seed = 0;
  std::vector<RunRecord> levels;
};

// The runs of one mini-game, in seed order.
struct GameRuns {
  GameType game = GameType::Termite_game;
  std::vector<RunRecord> runs;
};

}  // namespace nibblewick::app::economy
