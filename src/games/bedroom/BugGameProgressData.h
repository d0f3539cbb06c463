// BugGameProgressData.h: the saved progress of a level of the mosquito or the bug game (bites
// made so far), stored as JSON text under "progress_" followed by the level id, its fields in
// their declared order: {"levelId":"mosquitoGame","totalBug":0,"totalBite":7}.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace nibblewick {

struct BugGameProgressData {
  std::string levelId;  // "mosquitoGame" or "bugGame"
  int totalBug = 0;     // never written by the game: 0 in every record it stores
  int totalBite = 0;    // bites made so far in this level
};

void to_json(nlohmann::ordered_json& j, const BugGameProgressData& d);
// totalBug may be missing (it reads as 0, the only value the game has for it): the bite count
// beside it is the player's progress.
void from_json(const nlohmann::json& j, BugGameProgressData& d);

std::string BugGameProgressKey(std::string_view levelId);
// The stored record of levelId for a person with `spots` spots; a fresh one (all counts 0) when
// there is none. A record that does not read logs "Data load error " with the failure; one
// whose counts no level of `spots` spots can hold too. Either is salvaged (kept under the key
// followed by ".corrupt") and replaced by a fresh one, so the level can always complete.
BugGameProgressData LoadBugGameProgress(std::string_view levelId, int spots);
// Logs "Progress stored" and writes record, with its levelId set, under its key.
void StoreBugGameProgress(BugGameProgressData& record, std::string_view levelId);

}  // namespace nibblewick
