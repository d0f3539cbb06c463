// AtomicFile.cpp
#include "config/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace nibblewick::config {

// Replaces a file so that readers find either the old text or the whole new one, and reads a file
// whole. The new text goes to a sibling named with ".tmp", is flushed to disk and only then
// renamed over the target, which POSIX does in one step. Writers of the same path share that
// sibling, so they must not overlap.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::error_code ec;
  // The result is ignored, as a directory that is still lacking makes the open below fail and
  // report it.
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < text.size()) {
    // One call may take only part of the text, so the loop continues from what was written.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  const bool complete = written == text.size() && ::fsync(fd) == 0;
  if (!complete) error = std::strerror(errno);
  ::close(fd);
  if (!complete || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Only for a failed rename: after a failed write, error already holds the cause, and errno may
    // have changed since.
    if (complete) error = std::strerror(errno);
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace nibblewick::config
