// OfflineEarnings.cpp: the stored record, its domain, and the payment rule.
#include "core/OfflineEarnings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

using MyCurrency::IdleCurrency;

constexpr double kSecondsPerHour = 3600;

// The level left and when. The income is a plain number: the coin save form cannot hold an
// income below a tenth of a coin (its exponent is negative), and incomes stay far below what a
// double holds (the growth per level stops at 10^250).
struct AwayRecord {
  int gameType = 0;
  int levelNumber = 1;
  double coinsPerSecond = 0;  // of game time
  double leftAt = 0;          // wall-clock seconds
};

void to_json(nlohmann::json& j, const AwayRecord& r) {
  j = {{"gameType", r.gameType},
       {"levelNumber", r.levelNumber},
       {"coinsPerSecond", r.coinsPerSecond},
       {"leftAt", r.leftAt}};
}

void from_json(const nlohmann::json& j, AwayRecord& r) {
  j.at("gameType").get_to(r.gameType);
  j.at("levelNumber").get_to(r.levelNumber);
  j.at("coinsPerSecond").get_to(r.coinsPerSecond);
  j.at("leftAt").get_to(r.leftAt);
}

bool IsInDomain(const AwayRecord& record) {
  return std::isfinite(record.coinsPerSecond) && record.coinsPerSecond >= 0 && std::isfinite(record.leftAt);
}

// Why nothing is owed for this record; empty when something is.
std::string NothingOwed(const AwayRecord& record, GameType game, int levelNumber, double awaySeconds) {
  const OfflineEarningsSettings& settings = OfflineEarnings::Settings();
  if (!settings.enabled) return "off in the settings";
  if (record.gameType != static_cast<int>(game) || record.levelNumber != levelNumber) return "left another level";
  if (awaySeconds < 0) return "the clock went back";
  if (awaySeconds < OfflineEarnings::kShortestAwaySeconds) return "away for less than a minute";
  return {};
}

}  // namespace

OfflineEarningsSettings& OfflineEarnings::Settings() {
  static OfflineEarningsSettings settings;
  return settings;
}

void OfflineEarnings::Leave(GameType game, int levelNumber, double gameSeconds, double wallSeconds) const {
  const IdleCurrency income = income_.CoinsPerSecond(gameSeconds);
  DataManager::SetObject(kKey, AwayRecord{static_cast<int>(game), levelNumber, income.RealValue(), wallSeconds});
}

IdleCurrency OfflineEarnings::Return(GameType game, int levelNumber, double wallSeconds) const {
  const std::optional<AwayRecord> record = DataManager::GetObject<AwayRecord>(kKey);
  if (!record) return IdleCurrency::Zero();
  if (!IsInDomain(*record)) {
    DataManager::SalvageDamaged(kKey, "not an income of 0 or more coins per second and a time");
    return IdleCurrency::Zero();
  }
  DataManager::DeleteKey(kKey);
  const double away = wallSeconds - record->leftAt;
  if (const std::string why = NothingOwed(*record, game, levelNumber, away); !why.empty()) {
    engine::Log::Debug(fmt::format("offline earnings: nothing for {:.0f} s away: {}", away, why));
    return IdleCurrency::Zero();
  }
  const OfflineEarningsSettings& settings = Settings();
  const double paidSeconds = std::min(away, settings.capHours * kSecondsPerHour);
  const IdleCurrency income(record->coinsPerSecond);
  const IdleCurrency amount = income * IdleCurrency(paidSeconds * settings.rate);
  engine::Log::Info(fmt::format("offline earnings: {} for {:.0f} s away (paid {:.0f} s at {:g} of {:.4g} coins/s)",
                                amount.ToStringInCurrency(), away, paidSeconds, settings.rate, record->coinsPerSecond));
  return amount;
}

void OfflineEarnings::Forget() { DataManager::DeleteKey(kKey); }

}  // namespace nibblewick
