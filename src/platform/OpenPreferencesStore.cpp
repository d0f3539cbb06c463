// OpenPreferencesStore.cpp: the game's choice between the SQLite store and memory.
#include "platform/OpenPreferencesStore.h"

#include "engine/Errors.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick::platform {

std::unique_ptr<FallbackPreferencesStore> OpenPreferencesStore(const std::filesystem::path& dataDir) {
  std::unique_ptr<engine::PreferencesStore> sqlite;
  try {
    sqlite = std::make_unique<SqlitePreferencesStore>(dataDir / SqlitePreferencesStore::kFileName);
  } catch (const engine::Error& e) {
    FallbackPreferencesStore::LogGoingOnInMemory(e.what());
  }
  return std::make_unique<FallbackPreferencesStore>(std::move(sqlite));
}

}  // namespace nibblewick::platform
