// FallbackPreferencesStore.h: the store the game runs on. It forwards to a persistent store and,
// the first time that store fails (full disk, I/O error), logs one error and goes on in memory
// with everything it can still read, so the game never stops over its saves.
#pragma once

#include <memory>

#include "engine/MemoryPreferencesStore.h"
#include "engine/PreferencesStore.h"

namespace nibblewick::platform {

class FallbackPreferencesStore final : public engine::PreferencesStore {
 public:
  // Owns primary. A null primary means the game runs in memory from the start.
  explicit FallbackPreferencesStore(std::unique_ptr<engine::PreferencesStore> primary);

  // True once writes are no longer kept beyond this process.
  bool IsInMemory() const { return primary_ == nullptr; }

  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  void BeginTransaction() override;
  void CommitTransaction() override;
  std::vector<engine::PrefKey> ListKeys() override;

  // Copies every value that still reads from source into the memory store (in memory only).
  void ReadFrom(engine::PreferencesStore& source);

  // The one error line logged when the game has to go on without a persistent store.
  static void LogGoingOnInMemory(std::string_view reason);

 private:
  // Runs op on the primary store; on its failure switches to memory and runs op there.
  template <class Op>
  auto Run(Op op);
  void SwitchToMemory(std::string_view reason);

  std::unique_ptr<engine::PreferencesStore> primary_;  // null once in memory
  engine::MemoryPreferencesStore memory_;              // used once primary_ is gone
};

}  // namespace nibblewick::platform
