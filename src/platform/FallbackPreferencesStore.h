// FallbackPreferencesStore.h: the store the game runs on. It forwards to a persistent store and,
// when that store fails (full disk, I/O error, a lock), logs one error and goes on in memory
// with everything it can still read, so the game never stops over its saves. While in memory
// it tries the persistent store again, with growing pauses, and at once on Save() (the game
// quitting or pausing); once it opens, the memory copy is written into it in one transaction
// and saving resumes (logged either way on Save()).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // In memory: writes the memory copy back now, whatever the pause, and logs whether it could.
  void Save() override;
  void BeginTransaction() override;
  void CommitTransaction() override;
  std::vector<engine::PrefKey> ListKeys() override;

  // Copies every value that still reads from source into the memory store (in memory only).
  // Only a complete copy is ever written back into a reopened store.
  void ReadFrom(engine::PreferencesStore& source);

  // The one error line logged when the game has to go on without a persistent store; the
  // reason is kept for the line of Save(). The opener calls it for a store in memory from the start.
  void LogGoingOnInMemory(std::string_view reason);

 private:
  // A write, replayable on another store; it owns its key and value.
  using Write = std::function<void(engine::PreferencesStore&)>;

  // Runs op on the primary store; on its failure switches to memory and runs op there.
  template <class Op>
  auto Run(Op op);
  // Runs write like Run; inside a transaction on the primary it is also kept for the switch.
  void RunWrite(Write write);
  void SwitchToMemory(std::string_view reason);
  // When a try is due and no game action is half done: writes the memory copy back.
  void TryToResume();
  // Reopens the persistent store and writes the memory copy into it as one transaction. Answers
  // why it could not (the store then stays in memory), nothing once saving resumes.
  std::optional<std::string> WriteBack();

  std::unique_ptr<engine::PreferencesStore> primary_;  // null once in memory
  engine::MemoryPreferencesStore memory_;              // used once primary_ is gone
  Reopen reopen_;                                      // empty: memory for good
  Clock clock_;
  bool memoryIsComplete_ = false;  // memory_ holds every saved value, so writing it back loses nothing
  bool inTransaction_ = false;     // between BeginTransaction() and CommitTransaction()
  // The writes of the open transaction on primary_: a failure inside it drops all of them from
  // the file, so they are replayed into the memory copy made at the switch.
  std::vector<Write> transactionWrites_;
  std::string whyInMemory_;                        // the failure that left primary_ null, for the log line of Save()
  std::chrono::steady_clock::time_point nextTry_;  // no try of reopen_ before this
  std::chrono::steady_clock::duration pause_ = kFirstPause;
};

}  // namespace nibblewick::platform
