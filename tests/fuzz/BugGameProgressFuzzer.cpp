// BugGameProgressFuzzer.cpp: the saved record of the mosquito and bug games (any text under
// its key) read as a level of 1 to 8 spots does. Reading never raises; what it gives can
// finish the level (counts within the spots); a record stored again reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/devices/MemoryPreferencesStore.h"
#include "games/bedroom/BugGameProgressData.h"
#include "persistence/DataManager.h"

using nibblewick::BugGameProgressData;
using nibblewick::DataManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int spots = 1 + data[0] % 8;
  DataManager::InstallStore(std::make_unique<nibblewick::engine::MemoryPreferencesStore>());
  DataManager::SetString(nibblewick::BugGameProgressKey("bugGame"),
                         std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  BugGameProgressData record = nibblewick::LoadBugGameProgress("bugGame", spots);
  if (record.levelId != "bugGame" || record.totalBite < 0 || record.totalBite > spots || record.totalBug < 0) {
    __builtin_trap();
  }
  nibblewick::StoreBugGameProgress(record, "bugGame");
  const BugGameProgressData again = nibblewick::LoadBugGameProgress("bugGame", spots);
  if (again.totalBite != record.totalBite || again.totalBug != record.totalBug) __builtin_trap();
  return 0;
}
