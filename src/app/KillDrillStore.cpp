// KillDrillStore.cpp
#include "app/KillDrillStore.h"

#include <csignal>
#include <cstdlib>

namespace nibblewick::app {

// Counts writes and kills the process at the chosen one. Unset, non-numeric, zero or negative text
// gives n <= 0, and the store comes back unwrapped. Otherwise each setter and delete forwards
// first and counts afterwards, so the n-th write has already reached the inner store.
std::unique_ptr<engine::PreferencesStore> KillDrillStore::WrapIfRequested(
    std::unique_ptr<engine::PreferencesStore> store) {
  const char* text = std::getenv(kVariable);
  const long n = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
  if (n <= 0) return store;
  return std::make_unique<KillDrillStore>(std::move(store), n);
}

KillDrillStore::KillDrillStore(std::unique_ptr<engine::PreferencesStore> store, long killAtWrite)
    : store_(std::move(store)), writesLeft_(killAtWrite) {}

void KillDrillStore::SetInt(std::string_view key, int value) {
  store_->SetInt(key, value);
  Counted();
}

void KillDrillStore::SetFloat(std::string_view key, float value) {
  store_->SetFloat(key, value);
  Counted();
}

void KillDrillStore::SetString(std::string_view key, std::string_view value) {
  store_->SetString(key, value);
  Counted();
}

void KillDrillStore::DeleteKey(std::string_view key) {
  store_->DeleteKey(key);
  Counted();
}

void KillDrillStore::DeleteAll() {
  store_->DeleteAll();
  Counted();
}

void KillDrillStore::Counted() {
  // With n = 3 the third call brings the count to 0; SIGKILL cannot be caught, so no destructor or
  // later Save runs.
  if (--writesLeft_ == 0) std::raise(SIGKILL);
}

}  // namespace nibblewick::app
