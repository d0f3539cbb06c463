// DataDirLock.cpp: an flock on the data dir's lock file.
#include "platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace nibblewick::platform {

// Opens or creates the lock file, then asks for an exclusive flock without waiting. The returned
// object owns the descriptor, so the caller must keep it for as long as the game uses the data
// dir.
std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
  const std::string path = (dataDir / kFileName).string();
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file that exists but is not writable can still be locked through a read-only
  // descriptor.
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unique_ptr<DataDirLock>(new DataDirLock(-1));
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int cause = errno;
    close(fd);
    error = cause == EWOULDBLOCK
                ? fmt::format("data dir {} is in use by another running game; quit that one first", dataDir.string())
                : fmt::format("cannot lock data dir {}: {}", dataDir.string(), std::strerror(cause));
    return nullptr;
  }
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace nibblewick::platform
