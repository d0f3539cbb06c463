// GameRCData.cpp
#include "config/GameRCData.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/LevelGrowth.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::RemoteConfigData {
namespace {

using nlohmann::json;

// Carries the mini-games' tunable values to and from JSON. FromRecords copies the records into
// entries and ToJsonText writes them out. In the other direction ReadGameTypeNumber tells which
// game an entry is for, ReadMembers checks and takes its values, and UpdateDataTo puts them into
// the record. The helpers for single values throw engine::FormatError with the member's name, so a
// value reaches its field only after its check.
nlohmann::ordered_json CurrencyJson(const MyCurrency::IdleCurrency& value) {
  nlohmann::ordered_json j;
  j["m_value"] = value.Value();
  j["m_exp"] = value.Exp();
  return j;
}

int WholeNumber(const json& value, const char* member) {
  if (!value.is_number_integer()) throw engine::FormatError(std::string(member) + " is not a whole number");
  // An unsigned value is compared while still unsigned, because the cast to a signed 64-bit number
  // below could wrap: 18446744073709551615 would turn into -1 and pass the range test.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
    throw engine::FormatError(std::string(member) + " is out of range");
  }
  const auto n =
      value.is_number_unsigned() ? static_cast<std::int64_t>(value.get<std::uint64_t>()) : value.get<std::int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
    throw engine::FormatError(std::string(member) + " is out of range");
  }
  return static_cast<int>(n);
}

// The power of ten an amount may carry: past it the amount is no number a double holds, and the
// exponent sums of a bite's reward and of the prices would run over.
constexpr int kLargestExponent = 308;
// A reward factor per insect past this gives coin amounts no level can use.
constexpr double kLargestMultiplier = 100;

// An amount of at least lowest coins: a finite mantissa and a whole power of ten in range.
MyCurrency::IdleCurrency Currency(const json& value, const char* member, double lowest) {
  if (!value.is_object() || !value.contains("m_value") || !value.contains("m_exp") || !value["m_value"].is_number()) {
    throw engine::FormatError(std::string(member) + " is not an amount with m_value and m_exp");
  }
  const double mantissa = value["m_value"].get<double>();
  if (!std::isfinite(mantissa) || mantissa < 0) throw engine::FormatError(std::string(member) + " has a bad m_value");
  // The exponent must be a JSON integer, so 3 is taken and 3.0 is refused.
  const int exponent = WholeNumber(value["m_exp"], member);
  if (exponent < -kLargestExponent || exponent > kLargestExponent) {
    throw engine::FormatError(
        fmt::format("{} has an m_exp outside -{} to {}", member, kLargestExponent, kLargestExponent));
  }
  const MyCurrency::IdleCurrency amount(mantissa, exponent);
  // Written as a negated "at least" so that an amount that is not a number is refused too; "below
  // lowest" would be false for it and let it through.
  if (!(amount.RealValue() >= lowest)) throw engine::FormatError(fmt::format("{} is below {} coins", member, lowest));
  return amount;
}

// Below 1, every insect bought would lower the reward of each bite.
float Multiplier(const json& value) {
  if (!value.is_number()) throw engine::FormatError("earningMultiplier is not a number");
  const double factor = value.get<double>();
  // The range is tested on the double, before the narrowing: 0.99999999 is refused here, though as
  // a float it would round to 1 and look valid.
  if (!std::isfinite(factor) || factor < 1 || factor > kLargestMultiplier) {
    throw engine::FormatError(fmt::format("earningMultiplier {} is outside 1 to {}", factor, kLargestMultiplier));
  }
  return static_cast<float>(factor);
}

// Below 1 the levels would shrink towards coins of nothing; past the top, see LevelGrowth.
float Growth(const json& value) {
  if (!value.is_number()) throw engine::FormatError("levelGrowth is not a number");
  const double growth = value.get<double>();
  if (!std::isfinite(growth) || !LevelGrowth::IsInDomain(growth)) {
    throw engine::FormatError(
        fmt::format("levelGrowth {} is outside {:g} to {:g}", growth, LevelGrowth::kLowest, LevelGrowth::kHighest));
  }
  return static_cast<float>(growth);
}

}  // namespace

GameData::GameData(const GameDataWrapper& gameDataWrapper)
    : gameName(GameTypeName(gameDataWrapper.gameType)),
      gameType(gameDataWrapper.gameType),
      order(gameDataWrapper.gameOrder),
      startingCoin(gameDataWrapper.defaultStartingCoin),
      earningPerBite(gameDataWrapper.earning),
      earningMultiplier(gameDataWrapper.earningMultiplier),
      levelGrowth(gameDataWrapper.levelGrowth) {}

void GameData::UpdateDataTo(GameDataWrapper& gameDataWrapper) const {
  // Keeps one game's values out of another game's record. The caller gets no sign of the mismatch
  // beyond the log line.
  if (gameDataWrapper.gameType != gameType) {
    engine::Log::Error("Invalid data for game order");
    return;
  }
  gameDataWrapper.gameOrder = order;
  gameDataWrapper.defaultStartingCoin = startingCoin;
  gameDataWrapper.earning = earningPerBite;
  gameDataWrapper.earningMultiplier = earningMultiplier;
  gameDataWrapper.levelGrowth = levelGrowth;
}

nlohmann::ordered_json GameData::ToJson() const {
  // An ordered object keeps its members in the order they are added here; the plain json type
  // would sort them by name.
  nlohmann::ordered_json j;
  j["gameName"] = gameName;
  j["gameType"] = static_cast<int>(gameType);
  j["order"] = order;
  j["startingCoin"] = CurrencyJson(startingCoin);
  j["earningPerBite"] = CurrencyJson(earningPerBite);
  // The float widens to a double in the JSON, so 1.1 is written as about 1.10000002; read back and
  // narrowed, it is the same float again.
  j["earningMultiplier"] = earningMultiplier;
  j["levelGrowth"] = levelGrowth;
  return j;
}

// Each member is stored as soon as it passes its check, so when a later one throws, those before
// it have already changed; a caller that wants all or nothing reads into a copy. A gameType in the
// JSON is not looked at here: the entry keeps the type it had, which UpdateDataTo compares with
// the record's.
void GameData::ReadMembers(const nlohmann::json& j) {
  if (!j.is_object()) throw engine::FormatError("an entry is not an object");
  if (j.contains("gameName")) {
    if (!j["gameName"].is_string()) throw engine::FormatError("gameName is not a string");
    gameName = j["gameName"].get<std::string>();
  }
  if (j.contains("order")) order = WholeNumber(j["order"], "order");
  if (j.contains("startingCoin")) startingCoin = Currency(j["startingCoin"], "startingCoin", 0);
  // A bite that pays less than a coin pays nothing the player sees.
  if (j.contains("earningPerBite")) earningPerBite = Currency(j["earningPerBite"], "earningPerBite", 1);
  if (j.contains("earningMultiplier")) earningMultiplier = Multiplier(j["earningMultiplier"]);
  if (j.contains("levelGrowth")) levelGrowth = Growth(j["levelGrowth"]);
}

int GameData::ReadGameTypeNumber(const nlohmann::json& entry) {
  if (!entry.is_object() || !entry.contains("gameType")) throw engine::FormatError("an entry has no gameType");
  return WholeNumber(entry["gameType"], "gameType");
}

GameRCData GameRCData::FromRecords(const std::vector<std::shared_ptr<GameDataWrapper>>& records) {
  GameRCData data;
  // Every pointer must hold a record, as each is dereferenced here.
  for (const auto& record : records) data.gameDatas.emplace_back(*record);
  return data;
}

std::string GameRCData::ToJsonText() const {
  // Made as an array from the start so that no records still give an empty list, {"gameDatas":[]},
  // and not a null.
  auto entries = nlohmann::ordered_json::array();
  for (const GameData& entry : gameDatas) entries.push_back(entry.ToJson());
  nlohmann::ordered_json document;
  document["gameDatas"] = std::move(entries);
  return document.dump();
}

}  // namespace nibblewick::RemoteConfigData
