// FlyProgressRepair.cpp
#include "games/flies/FlyProgressRepair.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

// Checks saved eating times against the cake's piece count and mends the record both in memory and
// in the store.
bool IsSound(float seconds) { return std::isfinite(seconds) && seconds >= 0; }

}  // namespace

bool RepairFlyProgress(const std::string& key, LevelProgressData& record, std::size_t pieces) {
  auto& times = record.progressArray;
  // Fewer times than pieces does not count as damage.
  const bool damaged = times.size() > pieces || !std::all_of(times.begin(), times.end(), IsSound);
  if (!damaged) return false;
  const std::string text = DataManager::GetString(key, "");
  engine::Log::Error(
      fmt::format("saved value of {} is damaged (\"{}\"); kept as {}.corrupt, mended for play", key, text, key));
  // Must come before SetObject below, which overwrites the damaged text under key.
  DataManager::SetString(key + ".corrupt", text);
  // With 10 pieces, a list of 12 loses its last two.
  if (times.size() > pieces) times.resize(pieces);
  for (float& t : times) {
    if (!IsSound(t)) t = 0;
  }
  DataManager::SetObject(key, record);
  return true;
}

}  // namespace nibblewick
