// MemoryPreferencesStore.h: a PreferencesStore that lives in memory only. Used by tests, by
// headless runs without a data dir, and as the fallback when the real store cannot be used.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/devices/PreferencesStore.h"

namespace nibblewick::engine {

class MemoryPreferencesStore : public PreferencesStore {
 public:
  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}
  // Nothing in memory outlives the process, so there is nothing to group.
  void BeginTransaction() override {}
  void CommitTransaction() override {}
  std::vector<PrefKey> ListKeys() override;

 private:
  // Alternative index i is the value of PrefKind i.
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T defaultValue) const;

  std::map<std::string, Value, std::less<>> values_;  // sorted, so ListKeys needs no sort
};

}  // namespace nibblewick::engine
