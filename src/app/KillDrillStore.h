// KillDrillStore.h: a test drill for "a crash loses nothing": forwards to the real store and
// kills the process outright (SIGKILL, no clean-up) right after its n-th write. Installed only
// when the environment variable NIBBLEWICK_KILL_AT_WRITE holds n; tests restart the game over
// what the killed run left.
#pragma once

#include <memory>

#include "engine/devices/PreferencesStore.h"

namespace nibblewick::app {

class KillDrillStore final : public engine::PreferencesStore {
 public:
  static constexpr const char* kVariable = "NIBBLEWICK_KILL_AT_WRITE";

  // store wrapped in a drill when the variable is set to a positive count; store itself otherwise.
  static std::unique_ptr<engine::PreferencesStore> WrapIfRequested(std::unique_ptr<engine::PreferencesStore> store);

  KillDrillStore(std::unique_ptr<engine::PreferencesStore> store, long killAtWrite);

  int GetInt(std::string_view key, int defaultValue) override { return store_->GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override { return store_->GetFloat(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return store_->GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override { return store_->HasKey(key); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override { store_->Save(); }
  void BeginTransaction() override { store_->BeginTransaction(); }
  void CommitTransaction() override { store_->CommitTransaction(); }
  std::vector<engine::PrefKey> ListKeys() override { return store_->ListKeys(); }

 private:
  void Counted();

  std::unique_ptr<engine::PreferencesStore> store_;
  long writesLeft_;  // the process dies when this reaches 0
};

}  // namespace nibblewick::app
