// BugGameProgressData.cpp: the JSON form {"levelId":..,"totalBug":..,"totalBite":..} and its
// checked reading.
#include "games/bedroom/BugGameProgressData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"
#include "persistence/BoundedJson.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

// Throws on text that does not parse, a missing field or a count out of range, and leaves the
// recovery to LoadBugGameProgress. With 12 spots a stored totalBite of 12 is still accepted: the
// next bite makes it 13, which completes the level.
BugGameProgressData ParseChecked(const std::string& text, std::string_view levelId, int spots) {
  BugGameProgressData record = ParseBoundedJson(text).get<BugGameProgressData>();
  // A count beyond the spots has already completed the level; a negative one never would.
  if (record.totalBite < 0 || record.totalBite > spots || record.totalBug < 0) {
    throw std::out_of_range(fmt::format("counts out of range for {} spots", spots));
  }
  // The id asked for replaces the one in the text, so a differing id is no error, though from_json
  // still needs the field to be there.
  record.levelId = std::string(levelId);
  return record;
}

}  // namespace

// The ordered JSON type keeps the fields as listed here; the plain one would sort them by name.
void to_json(nlohmann::ordered_json& j, const BugGameProgressData& d) {
  j = {{"levelId", d.levelId}, {"totalBug", d.totalBug}, {"totalBite", d.totalBite}};
}

// at() throws on a missing key and get() on a wrong type.
void from_json(const nlohmann::json& j, BugGameProgressData& d) {
  d.levelId = j.at("levelId").get<std::string>();
  d.totalBug = j.contains("totalBug") ? j.at("totalBug").get<int>() : 0;
  d.totalBite = j.at("totalBite").get<int>();
}

std::string BugGameProgressKey(std::string_view levelId) { return "progress_" + std::string(levelId); }

BugGameProgressData LoadBugGameProgress(std::string_view levelId, int spots) {
  const std::string key = BugGameProgressKey(levelId);
  BugGameProgressData fresh{std::string(levelId), 0, 0};
  // A level without a record returns before the try block, so nothing is logged or salvaged for
  // it.
  if (!DataManager::HasKey(key)) return fresh;
  try {
    // Thrown inside the try block so that a value of another kind is salvaged just like unreadable
    // text.
    if (DataManager::KindOf(key) != engine::PrefKind::String)
      throw std::invalid_argument("a number where a record belongs");
    return ParseChecked(DataManager::GetString(key), levelId, spots);
  } catch (const std::exception& e) {  // the parser's, the record's and the range check's errors
    engine::Log::Error(std::string("Data load error ") + e.what());
    DataManager::SalvageDamaged(key, e.what());
    return fresh;
  }
}

// Changes the caller's record too: its levelId is set before the text is made.
void StoreBugGameProgress(BugGameProgressData& record, std::string_view levelId) {
  engine::Log::Info("Progress stored");
  record.levelId = std::string(levelId);
  DataManager::SetString(BugGameProgressKey(levelId), nlohmann::ordered_json(record).dump());
}

}  // namespace nibblewick
