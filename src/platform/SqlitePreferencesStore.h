// SqlitePreferencesStore.h: the real preferences store, one SQLite file in the data dir.
// Every write is its own committed transaction in write-ahead-log mode, so a killed process
// loses no write that returned, unless the writes were grouped by Begin/CommitTransaction; then
// the group is kept whole or not at all. Save() folds the log back into the main file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/devices/PreferencesStore.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::platform {

// The file is not one of our stores (another database, or no database at all).
class ForeignFileError : public engine::Error {
 public:
  using engine::Error::Error;
};

// The file is one of our stores, or was, but its pages are damaged (truncated, overwritten).
class DamagedStoreError : public engine::Error {
 public:
  using engine::Error::Error;
};

// Another connection holds the file's lock beyond the wait (another tool writing, a backup).
class StoreBusyError : public engine::Error {
 public:
  using engine::Error::Error;
};

class SqlitePreferencesStore final : public engine::PreferencesStore {
 public:
  // The store's file name inside the data dir.
  static constexpr std::string_view kFileName = "prefs.sqlite3";

  enum class OpenMode : std::uint8_t {
    CreateIfMissing = 0,  // the game: create the file and its parent folders on first use
    ExistingOnly = 1,     // editing tools: never create anything
    ReadOnly = 2,         // inspection, and reading a save on a disk that cannot be written: every write fails
  };

  // Opens the store at path with one connection held for the object's lifetime. Throws
  // engine::Error with one line naming the file and the reason when it cannot be used: a folder
  // or file that cannot be created or written, a file that is not one of our stores, a file
  // another process keeps locked. A file that is not ours is left untouched
  // (ForeignFileError); one of ours that fails SQLite's quick check raises DamagedStoreError.
  explicit SqlitePreferencesStore(const std::filesystem::path& path, OpenMode mode = OpenMode::CreateIfMissing);
  ~SqlitePreferencesStore() override;
  SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
  SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

  // Every operation throws engine::Error naming the file when SQLite fails (disk full, I/O).
  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Checkpoints the log into the main file. A checkpoint that other readers hold up is left
  // for the next Save(); the writes are committed either way.
  void Save() override;
  void BeginTransaction() override;
  void CommitTransaction() override;
  std::vector<engine::PrefKey> ListKeys() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nibblewick::platform
