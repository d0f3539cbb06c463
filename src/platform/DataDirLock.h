// DataDirLock.h: one running game per data dir. Two games on one save would interleave their
// writes (levels added up, rows torn); the second one is refused instead. The lock is the
// kernel's, so it goes when the process that holds it dies, however it dies.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace nibblewick::platform {

class DataDirLock {
 public:
  // The lock file inside the data dir.
  static constexpr const char* kFileName = "lock";

  // Takes the lock on dataDir. Null, with one line in error, when another process holds it. A
  // data dir where no lock file can be made (missing, read-only) is not locked: no game holds
  // it, or nothing can be written there to corrupt.
  static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dataDir, std::string& error);

  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}

  int fd_;  // the open lock file, -1 when none could be made; closing it releases the lock
};

}  // namespace nibblewick::platform
