// OfflineEarnings.h: earnings while away. When the player leaves a level (the app paused or
// closed) its average income of the last minutes of play is stored with the time of leaving;
// when the level is resumed at least a minute later, the time away is paid at a share of that
// income, up to a cap. The record is forgotten when it is paid (in the same commit as the
// credit), when the level completes and when the time away pays nothing, so it pays once.
// Times of leaving and returning come from the engine's wall clock.
#pragma once

#include <string_view>

#include "core/GameType.h"
#include "core/IncomeWindow.h"
#include "currency/IdleCurrency.h"

namespace nibblewick {

// The operator's settings (offlineEarnings.* of the settings file).
struct OfflineEarningsSettings {
  bool enabled = true;
  double rate = 0.5;    // share of the level's income paid for the time away, 0 to 1
  double capHours = 2;  // the time away paid at most, hours; above 0, at most kMostCapHours

  static constexpr double kMostCapHours = 24 * 7;
};

class OfflineEarnings {
 public:
  static constexpr std::string_view kKey = "offline_income";  // the record of the level left
  static constexpr double kShortestAwaySeconds = 60;          // a shorter absence pays nothing

  // The settings in force, set once at start-up from the operator's file.
  static OfflineEarningsSettings& Settings();

  // Starts measuring a level's income, at gameSeconds of the game clock.
  void BeginLevel(double gameSeconds) { income_.Begin(gameSeconds); }
  // Every reward the level credits, at gameSeconds of the game clock.
  void OnReward(double gameSeconds, const MyCurrency::IdleCurrency& amount) { income_.Add(gameSeconds, amount); }

  // The player leaves the level levelNumber of game: stores its income and wallSeconds.
  void Leave(GameType game, int levelNumber, double gameSeconds, double wallSeconds) const;
  // The player is back in the level levelNumber of game at wallSeconds: what the time away
  // pays (zero when nothing is owed), the record forgotten either way. Call it inside the
  // transaction that credits the amount.
  MyCurrency::IdleCurrency Return(GameType game, int levelNumber, double wallSeconds) const;
  // The level completed: its time away pays nothing.
  static void Forget();

 private:
  IncomeWindow income_;
};

}  // namespace nibblewick
