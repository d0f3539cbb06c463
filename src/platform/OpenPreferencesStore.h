// OpenPreferencesStore.h: how the app gets the store the game runs on: the SQLite file in the
// data dir when it can be used, otherwise (after one logged error) a store in memory.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/FallbackPreferencesStore.h"

namespace nibblewick::platform {

// Opens dataDir/prefs.sqlite3, creating it and its folders on first use. Never throws for a
// store that cannot be used: it logs why and answers a store that is in memory from the start.
std::unique_ptr<FallbackPreferencesStore> OpenPreferencesStore(const std::filesystem::path& dataDir);

}  // namespace nibblewick::platform
