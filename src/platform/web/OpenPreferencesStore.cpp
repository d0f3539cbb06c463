// OpenPreferencesStore.cpp (web build): the save in the browser's localStorage when the browser
// lets the page keep one, otherwise (after one logged error that says why) a store in memory,
// which tries the browser's storage again during play. A page has one save, whatever the data
// dir; a browser asks nobody to retry, so the retry plan is not used either.
#include "platform/OpenPreferencesStore.h"

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "platform/web/LocalStoragePreferencesStore.h"

namespace nibblewick::platform {

std::unique_ptr<FallbackPreferencesStore> OpenPreferencesStore(const std::filesystem::path& /*dataDir*/,
                                                               OpenRetry /*retry*/) {
  FallbackPreferencesStore::Reopen open = [] { return std::make_unique<LocalStoragePreferencesStore>(); };
  try {
    return std::make_unique<FallbackPreferencesStore>(open(), open);
  } catch (const engine::Error& e) {
    FallbackPreferencesStore::LogGoingOnInMemory(fmt::format("the save cannot be kept in this browser: {}", e.what()));
    return std::make_unique<FallbackPreferencesStore>(nullptr, open);
  }
}

}  // namespace nibblewick::platform
