// OpenWebPreferencesStore.cpp
#include "platform/web/OpenWebPreferencesStore.h"

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "platform/web/LocalStoragePreferencesStore.h"

namespace nibblewick::platform {

std::unique_ptr<FallbackPreferencesStore> OpenWebPreferencesStore(const std::string& item) {
  // The lambda copies item, because the store keeps the callback for later tries and the caller's
  // string may be gone by then.
  FallbackPreferencesStore::Reopen open = [item] { return std::make_unique<LocalStoragePreferencesStore>(item); };
  try {
    // A failed first open() throws inside the try, before any store is built; open is passed as a
    // copy, so the catch can still hand it on.
    return std::make_unique<FallbackPreferencesStore>(open(), open);
  } catch (const engine::Error& e) {
    auto store = std::make_unique<FallbackPreferencesStore>(nullptr, open);
    store->LogGoingOnInMemory(fmt::format("the save cannot be kept in this browser: {}", e.what()));
    return store;
  }
}

}  // namespace nibblewick::platform
