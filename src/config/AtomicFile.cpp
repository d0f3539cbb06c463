// AtomicFile.cpp
#include "config/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace nibblewick::config {

// Writes a whole file by way of a temporary one and reads a whole file up to a length limit, both
// with plain POSIX calls. The writer syncs and closes the temporary file before the rename, so the
// target's name passes to a file already complete. Both functions take errno before close, which
// may change it.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < text.size()) {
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
    if (complete) error = std::strerror(errno);
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

// NOTE: read() and not a stream: a stream reports a folder or a read error as an empty text.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  std::array<char, 1 << 16> chunk{};
  ssize_t n = 0;
  while ((n = ::read(fd, chunk.data(), chunk.size())) != 0) {
    if (n < 0 && errno == EINTR) continue;
    // text never grows past maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more fit, while 3 more break off with n above 0, which becomes EFBIG below.
    if (n < 0 || static_cast<std::size_t>(n) > maxBytes - text.size()) break;
    text.append(chunk.data(), static_cast<std::size_t>(n));
  }
  const int why = n < 0 ? errno : EFBIG;
  ::close(fd);
  if (n == 0) return text;
  errno = why;
  return std::nullopt;
}

}  // namespace nibblewick::config
