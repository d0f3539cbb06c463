// LocalStoragePreferencesStore.cpp
#include "platform/web/LocalStoragePreferencesStore.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/SaveDocument.h"

namespace nibblewick::platform {
namespace {

std::int64_t UnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LocalStoragePreferencesStore::LocalStoragePreferencesStore(std::string item) : item_(std::move(item)) { Load(); }

void LocalStoragePreferencesStore::Load() {
  // An engine::Error from the read is not caught here; it leaves through the constructor, so no
  // store object comes to exist.
  const std::optional<std::string> text = BrowserStorage::Read(item_);
  if (!text) return;
  try {
    DecodeSaveDocument(*text, values_);
  } catch (const engine::FormatError& e) {
    // Decoding fills values_ in place and may have stored some keys before it failed; clearing
    // them makes the save start empty instead of half read.
    values_.DeleteAll();
    SetAsideDamaged(*text, e.what());
  }
}

// The damaged text is copied before the item goes, so a failure in between loses nothing; a
// storage too full for the copy leaves the item as it is and the game goes on in memory.
void LocalStoragePreferencesStore::SetAsideDamaged(const std::string& text, const std::string& reason) {
  // The time keeps a later damaged copy from replacing an earlier one: item "a" at 1700000000000
  // ms becomes "a.damaged-1700000000000".
  const std::string asideItem = fmt::format("{}.damaged-{}", item_, UnixMs());
  BrowserStorage::Write(asideItem, text);
  BrowserStorage::Remove(item_);
  engine::Log::Error(
      fmt::format("the saved item {} was damaged ({}); it is kept as {} and the game starts from an "
                  "empty save",
                  item_, reason, asideItem));
}

void LocalStoragePreferencesStore::Written() {
  // The whole save is encoded again for a single changed key, so the cost of a write grows with
  // the save; a transaction around several writes pays it once.
  if (!inTransaction_) BrowserStorage::Write(item_, EncodeSaveDocument(values_));
}

void LocalStoragePreferencesStore::SetInt(std::string_view key, int value) {
  // Memory changes before the item, so when Written throws, the getters already return the new
  // value while the browser still holds the old save.
  values_.SetInt(key, value);
  Written();
}

void LocalStoragePreferencesStore::SetFloat(std::string_view key, float value) {
  values_.SetFloat(key, value);
  Written();
}

void LocalStoragePreferencesStore::SetString(std::string_view key, std::string_view value) {
  values_.SetString(key, value);
  Written();
}

void LocalStoragePreferencesStore::DeleteKey(std::string_view key) {
  // Deleting an absent key changes nothing, so the rewrite of the item is skipped.
  if (!values_.HasKey(key)) return;
  values_.DeleteKey(key);
  Written();
}

void LocalStoragePreferencesStore::DeleteAll() {
  // The item itself stays in the browser and is overwritten with the encoding of an empty store.
  values_.DeleteAll();
  Written();
}

void LocalStoragePreferencesStore::CommitTransaction() {
  // The flag must fall first, or Written would skip the write. It is a single flag, not a depth
  // count: after two begins, the first commit already writes and ends the transaction.
  inTransaction_ = false;
  Written();
}

}  // namespace nibblewick::platform
