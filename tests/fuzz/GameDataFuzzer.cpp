// GameDataFuzzer.cpp: a game-data file of any content. Reading either gives a record or raises
// a format error; a record that reads is written and read again to the same text.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/GameDataJson.h"
#include "engine/diagnostics/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
  if (j.is_discarded()) return 0;
  nibblewick::GameDataWrapper record;
  try {
    record = nibblewick::GameDataFromJson(j, "fuzz.json");
  } catch (const nibblewick::engine::FormatError&) {
    return 0;
  }
  const nlohmann::json written = nibblewick::GameDataToJson(record);
  if (nibblewick::GameDataToJson(nibblewick::GameDataFromJson(written, "again.json")) != written) __builtin_trap();
  return 0;
}
