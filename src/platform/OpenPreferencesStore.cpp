// OpenPreferencesStore.cpp: the game's choice between the SQLite store and memory.
#include "platform/OpenPreferencesStore.h"

#include <ctime>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick::platform {
namespace {

namespace fs = std::filesystem;

std::string LocalTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

// Moves the damaged file and its write-ahead log out of the way, so that nothing of them is
// lost and the next open starts a fresh store. False when the file cannot be moved.
bool SetAside(const fs::path& file, std::string_view reason) {
  const std::string suffix = ".damaged-" + LocalTimeStamp();
  const fs::path aside = file.string() + suffix;
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return false;
  fs::rename(file.string() + "-wal", file.string() + "-wal" + suffix, ec);
  fs::remove(file.string() + "-shm", ec);
  engine::Log::Error(fmt::format("{}; it is kept as {} and play starts on a fresh store", reason, aside.string()));
  return true;
}

FallbackPreferencesStore::Reopen ReopenOf(const fs::path& file) {
  return [file] { return std::make_unique<SqlitePreferencesStore>(file); };
}

// What can still be read from a file the game cannot write (read-only, full disk, locked); the
// file is tried again during play.
std::unique_ptr<FallbackPreferencesStore> InMemoryWithWhatReads(const fs::path& file, std::string_view reason) {
  auto store = std::make_unique<FallbackPreferencesStore>(nullptr, ReopenOf(file));
  store->LogGoingOnInMemory(reason);
  try {
    SqlitePreferencesStore readable(file, SqlitePreferencesStore::OpenMode::ReadOnly);
    store->ReadFrom(readable);
  } catch (const engine::Error& e) {
    engine::Log::Warning(fmt::format("nothing of the save could be read: {}", e.what()));
  }
  return store;
}

}  // namespace

std::unique_ptr<FallbackPreferencesStore> OpenPreferencesStore(const fs::path& dataDir, OpenRetry retry) {
  const fs::path file = dataDir / SqlitePreferencesStore::kFileName;
  std::chrono::milliseconds pause = retry.firstPause;
  std::string problem;
  bool setAside = false;
  for (int attempt = 1; attempt <= retry.attempts; ++attempt) {
    try {
      return std::make_unique<FallbackPreferencesStore>(std::make_unique<SqlitePreferencesStore>(file), ReopenOf(file));
    } catch (const DamagedStoreError& e) {
      if (setAside || !SetAside(file, e.what())) return InMemoryWithWhatReads(file, e.what());
      setAside = true;
      --attempt;  // the fresh store is tried at once and as often as the old file was
    } catch (const ForeignFileError& e) {
      auto store = std::make_unique<FallbackPreferencesStore>(nullptr);
      store->LogGoingOnInMemory(e.what());
      return store;
    } catch (const StoreBusyError& e) {
      problem = e.what();
      if (attempt < retry.attempts) std::this_thread::sleep_for(pause);
      pause *= 2;
    } catch (const engine::Error& e) {  // read-only, full disk: waiting would not help
      return InMemoryWithWhatReads(file, e.what());
    }
  }
  return InMemoryWithWhatReads(file, problem);
}

}  // namespace nibblewick::platform
