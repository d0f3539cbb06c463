// OpenPreferencesStore.h: how the app gets the store the game runs on: the SQLite file in the
// data dir when it can be used, otherwise (after one logged error) a store in memory holding
// what could still be read from the file.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/FallbackPreferencesStore.h"

namespace nibblewick::platform {

// How often a file another connection keeps locked is tried again before the game settles
// for memory; the pause doubles after each try.
struct OpenRetry {
  int attempts = 3;
  std::chrono::milliseconds firstPause{1000};
};

// Opens dataDir/prefs.sqlite3, creating it and its folders on first use. Never throws for a
// store that cannot be used: it logs why and answers a store that is in memory from the start.
// A file of ours that is damaged is renamed to prefs.sqlite3.damaged-<time> (one error line)
// and a fresh store is opened in its place; a file that is not ours is never changed.
std::unique_ptr<FallbackPreferencesStore> OpenPreferencesStore(const std::filesystem::path& dataDir,
                                                               OpenRetry retry = {});

}  // namespace nibblewick::platform
