// ConfigDocument.cpp
#include "app/economy/ConfigDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/AtomicFile.h"
#include "config/GameRCData.h"
#include "config/OfrepDocument.h"
#include "engine/diagnostics/Errors.h"
#include "persistence/BoundedJson.h"

namespace nibblewick::app::economy {
namespace {

using nlohmann::json;

// The flag's value, refused when the document refused it.
std::string FlagValue(const config::OfrepDocument& document) {
  // A usable value wins. Otherwise the parser's own refusal for this flag is thrown, as it says
  // more than the general "no flag" message.
  const auto found = document.values.find(kGameSettingsFlag);
  if (found != document.values.end()) return found->second;
  // The quotes are part of the search text, so a refusal about a longer name such as
  // "game_default_settings_2" does not match.
  const std::string quoted = fmt::format("\"{}\"", kGameSettingsFlag);
  for (const std::string& refusal : document.refusals) {
    if (refusal.find(quoted) != std::string::npos) throw engine::FormatError(refusal);
  }
  throw engine::FormatError(fmt::format("the document has no flag {}", quoted));
}

// The reference points into the object the shared_ptr holds, so changes made through it are seen
// by everyone sharing that record.
GameDataWrapper& RecordOf(int gameTypeNumber, std::vector<std::shared_ptr<GameDataWrapper>>& records) {
  auto it = std::find_if(records.begin(), records.end(),
                         [&](const auto& r) { return static_cast<int>(r->gameType) == gameTypeNumber; });
  if (it == records.end()) throw engine::FormatError(fmt::format("gameType {} is no mini-game", gameTypeNumber));
  return **it;
}

// UpdateDataTo comes last, so when the game type or a member is refused, the write back to the
// record is skipped.
void ApplyEntry(const json& entry, std::vector<std::shared_ptr<GameDataWrapper>>& records) {
  GameDataWrapper& record = RecordOf(RemoteConfigData::GameData::ReadGameTypeNumber(entry), records);
  RemoteConfigData::GameData data(record);
  data.ReadMembers(entry);
  data.UpdateDataTo(record);
}

}  // namespace

// JSON is parsed twice: the document first, then the flag's value, which is itself JSON text.
// Entries are applied in order, so a later entry for the same game works on the already changed
// record.
void ApplyConfigDocument(const std::string& text, std::vector<std::shared_ptr<GameDataWrapper>>& records) {
  const std::string value = FlagValue(config::ParseOfrepDocument(text));
  json settings;
  try {
    settings = ParseBoundedJson(value);
  } catch (const engine::FormatError& e) {
    throw engine::FormatError(fmt::format("the value of \"{}\" is not readable: {}", kGameSettingsFlag, e.what()));
  }
  // The order matters: indexing a non-object by key throws nlohmann's own exception, and indexing
  // an absent key would insert a null.
  if (!settings.is_object() || !settings.contains("gameDatas") || !settings["gameDatas"].is_array()) {
    throw engine::FormatError(fmt::format("the value of \"{}\" has no gameDatas array", kGameSettingsFlag));
  }
  std::size_t number = 0;
  for (const json& entry : settings["gameDatas"]) {
    // Counted from 1 for the message: a fault in the second entry reads "gameDatas entry 2: ...".
    ++number;
    try {
      ApplyEntry(entry, records);
    } catch (const engine::FormatError& e) {
      throw engine::FormatError(fmt::format("gameDatas entry {}: {}", number, e.what()));
    }
  }
}

std::string ReadConfigDocumentFile(const std::string& path) {
  std::error_code ec;
  // Absent files and folders are picked out first to get a message of their own; what is left is
  // explained by errno.
  if (!std::filesystem::exists(path, ec)) throw engine::Error(fmt::format("cannot read {}: no such file", path));
  if (std::filesystem::is_directory(path, ec)) throw engine::Error(fmt::format("cannot read {}: it is a folder", path));
  std::optional<std::string> text = config::ReadWholeFile(path);
  // errno is read right after the failed read, before another call can overwrite it.
  if (!text) throw engine::Error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
  // Moves the string out of the optional; returning *text would copy it.
  return std::move(*text);
}

}  // namespace nibblewick::app::economy
