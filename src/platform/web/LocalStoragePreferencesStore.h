// LocalStoragePreferencesStore.h: the web build's save: every key in one localStorage item (a
// SaveDocument), kept in memory and written whole after each write, or once at the commit of a
// transaction, so one action is one atomic setItem and a closed tab keeps whole actions only.
// A damaged item is set aside under "<item>.damaged-<unix ms>" (one logged repair) and the game
// starts from an empty save. Raises engine::Error when the browser's storage cannot be used (see
// BrowserStorage.h); the app's FallbackPreferencesStore then goes on in memory.
#pragma once

#include <string>

#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/devices/PreferencesStore.h"

namespace nibblewick::platform {

class LocalStoragePreferencesStore final : public engine::PreferencesStore {
 public:
  // The item of the game's save.
  static constexpr const char* kItem = "nibblewick.prefs";

  // Reads the item; an absent one is an empty save.
  explicit LocalStoragePreferencesStore(std::string item = kItem);

  int GetInt(std::string_view key, int defaultValue) override { return values_.GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override { return values_.GetFloat(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return values_.GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override { return values_.HasKey(key); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Every write already reached the item, except those of an open transaction.
  void Save() override {}
  void BeginTransaction() override { inTransaction_ = true; }
  void CommitTransaction() override;
  std::vector<engine::PrefKey> ListKeys() override { return values_.ListKeys(); }

 private:
  void Load();
  // Writes the item now, unless a transaction is open.
  void Written();
  void SetAsideDamaged(const std::string& text, const std::string& reason);

  std::string item_;
  engine::MemoryPreferencesStore values_;  // the whole save, as last written or about to be
  bool inTransaction_ = false;
};

}  // namespace nibblewick::platform
