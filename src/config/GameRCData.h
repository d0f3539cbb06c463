// GameRCData.h: the remote form of the mini-games' tunable data ("game_default_settings"):
// per game its order, starting coins, earning per bite, earning multiplier and growth per level. Read from
// outside input, so every value is checked before any of it is applied.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/GameDataWrapper.h"
#include "core/GameType.h"
#include "currency/IdleCurrency.h"

namespace nibblewick::RemoteConfigData {

class GameData {
 public:
  GameData() = default;
  // The record's current values.
  explicit GameData(const GameDataWrapper& gameDataWrapper);

  // Copies order, starting coin, earning, multiplier and growth into the record when it is of the same
  // game type; otherwise logs "Invalid data for game order" and changes nothing.
  void UpdateDataTo(GameDataWrapper& gameDataWrapper) const;

  nlohmann::ordered_json ToJson() const;
  // Members present in json replace this entry's; absent ones stay. Throws engine::FormatError
  // for a member of the wrong type or outside its domain.
  void ReadMembers(const nlohmann::json& json);
  // The entry's gameType member as a number (it may name no game); throws engine::FormatError
  // when it is missing or not a whole number.
  static int ReadGameTypeNumber(const nlohmann::json& entry);

  std::string gameName;
  GameType gameType = GameType::Termite_game;
  int order = 0;
  MyCurrency::IdleCurrency startingCoin;
  MyCurrency::IdleCurrency earningPerBite;
  float earningMultiplier = 0;
  float levelGrowth = 1;  // per level, LevelGrowth's domain
};

struct GameRCData {
  std::vector<GameData> gameDatas;

  // One entry per record, in order.
  static GameRCData FromRecords(const std::vector<std::shared_ptr<GameDataWrapper>>& records);
  std::string ToJsonText() const;
};

}  // namespace nibblewick::RemoteConfigData
