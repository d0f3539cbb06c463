// LevelProgressRecordFuzzer.cpp: the saved termite record (any text under its key) read
// through the store facade. Reading never raises, whatever the text: a damaged record is kept
// aside. A record that reads is written again, or refused with a format error, and what is
// written reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Errors.h"
#include "games/progress/LevelProgressData.h"
#include "persistence/DataManagerRecords.h"

using nibblewick::DataManager;
using nibblewick::LevelProgressData;

namespace {

bool SameRecord(const LevelProgressData& a, const LevelProgressData& b) {
  return nlohmann::json(a).dump() == nlohmann::json(b).dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DataManager::InstallStore(std::make_unique<nibblewick::engine::MemoryPreferencesStore>());
  DataManager::SetString("progress_chair", std::string_view(reinterpret_cast<const char*>(data), size));
  const auto record = DataManager::GetObject<LevelProgressData>("progress_chair");
  if (!record) return 0;
  try {
    DataManager::SetObject("progress_copy", *record);
  } catch (const nibblewick::engine::FormatError&) {
    return 0;
  }
  const auto again = DataManager::GetObject<LevelProgressData>("progress_copy");
  if (!again || !SameRecord(*record, *again)) __builtin_trap();
  return 0;
}
