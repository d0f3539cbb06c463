// FallbackPreferencesStore.h: the store the game runs on. It forwards to a persistent store and,
// when that store fails (full disk, I/O error, a lock), logs one error and goes on in memory
// with everything it can still read, so the game never stops over its saves. While in memory
// it tries the persistent store again, with growing pauses; once it opens, the memory copy is
// written into it and saving resumes (logged).
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/devices/PreferencesStore.h"

namespace nibblewick::platform {

class FallbackPreferencesStore final : public engine::PreferencesStore {
 public:
  // Opens the persistent store again; throws engine::Error while it cannot be used.
  using Reopen = std::function<std::unique_ptr<engine::PreferencesStore>()>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // Pauses between tries of the persistent store: the first, doubled after each failure up to the last.
  static constexpr std::chrono::seconds kFirstPause{1};
  static constexpr std::chrono::seconds kLongestPause{60};

  // Owns primary. A null primary means the game runs in memory from the start. Without reopen
  // the store stays in memory once there.
  explicit FallbackPreferencesStore(std::unique_ptr<engine::PreferencesStore> primary, Reopen reopen = {},
                                    Clock clock = std::chrono::steady_clock::now);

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
  // Only a complete copy is ever written back into a reopened store.
  void ReadFrom(engine::PreferencesStore& source);

  // The one error line logged when the game has to go on without a persistent store.
  static void LogGoingOnInMemory(std::string_view reason);

 private:
  // Runs op on the primary store; on its failure switches to memory and runs op there.
  template <class Op>
  auto Run(Op op);
  void SwitchToMemory(std::string_view reason);
  // When a try is due: reopens the persistent store and writes the memory copy into it.
  void TryToResume();

  std::unique_ptr<engine::PreferencesStore> primary_;  // null once in memory
  engine::MemoryPreferencesStore memory_;              // used once primary_ is gone
  Reopen reopen_;                                      // empty: memory for good
  Clock clock_;
  bool memoryIsComplete_ = false;                  // memory_ holds every saved value, so writing it back loses nothing
  std::chrono::steady_clock::time_point nextTry_;  // no try of reopen_ before this
  std::chrono::steady_clock::duration pause_ = kFirstPause;
};

}  // namespace nibblewick::platform
