// RemoteConfigGameDefaultSettings.cpp
#include "config/participants/RemoteConfigGameDefaultSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/GameRCData.h"
#include "config/ServicePlatform.h"
#include "core/StaticData.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "persistence/BoundedJson.h"

namespace nibblewick {
namespace {

// More entries than this are not a tuning of four mini-games.
constexpr std::size_t kMaxEntries = 64;

// Compares plain numbers, so a number that matches no game gives null instead of an invalid enum
// value. The pointer is borrowed: the record stays owned by StaticData's list.
GameDataWrapper* FindRecord(int gameTypeNumber) {
  auto& records = StaticData::gameDataWrappers();
  auto it = std::find_if(records.begin(), records.end(),
                         [gameTypeNumber](const auto& r) { return static_cast<int>(r->gameType) == gameTypeNumber; });
  return it == records.end() ? nullptr : it->get();
}

void ApplyEntry(const nlohmann::json& entry) {
  GameDataWrapper* record = FindRecord(RemoteConfigData::GameData::ReadGameTypeNumber(entry));
  // An entry for an unknown game is logged and skipped rather than thrown, so the entries after it
  // are still applied.
  if (record == nullptr) {
    engine::Log::Error("Gamedata update error");
    return;
  }
  RemoteConfigData::GameData data(*record);
  // The entry is read into data first; if reading throws, UpdateDataTo is never reached for this
  // record.
  data.ReadMembers(entry);
  data.UpdateDataTo(*record);
}

}  // namespace

void RemoteConfigGameDefaultSettings::BeforeRemoteConfigFetch(ConfigDictionary& dict) {
  const std::string json = RemoteConfigData::GameRCData::FromRecords(StaticData::gameDataWrappers()).ToJsonText();
  engine::Log::Info(json);
  dict[key] = json;
}

void RemoteConfigGameDefaultSettings::AfterRemoteConfigFetch(ConfigDictionary&) {
  // Covers both parsing and applying, so a bad value ends in the log and the summary below still
  // runs.
  try {
    const auto document = ParseBoundedJson(ServicePlatform::Current().RemoteConfig().GetValue(key).StringValue());
    if (!document.is_object() || !document.contains("gameDatas") || !document["gameDatas"].is_array()) {
      throw engine::FormatError("no gameDatas array");
    }
    std::size_t applied = 0;
    for (const nlohmann::json& entry : document["gameDatas"]) {
      // Counts before it applies: entries 1 to 64 go through, and a 65th throws before ApplyEntry
      // while the first 64 stay applied. Entries skipped for an unknown game count too.
      if (++applied > kMaxEntries) throw engine::FormatError("more than 64 entries");
      ApplyEntry(entry);
    }
  } catch (const std::exception& e) {
    engine::Log::Error("Remote config, Invalid Data RemoteConfigGameDefaultSettings");
    engine::Log::Warning(std::string("remote config: game_default_settings: ") + e.what());
  }
  // Whether the values came fresh, from an earlier launch's activation or from the game data,
  // this is what the level plays with.
  engine::Log::Info("game data in force: " +
                    RemoteConfigData::GameRCData::FromRecords(StaticData::gameDataWrappers()).ToJsonText());
}

}  // namespace nibblewick
