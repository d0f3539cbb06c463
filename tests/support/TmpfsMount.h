// TmpfsMount.h: a small tmpfs mounted on a fresh folder for one test, so that a full or a
// read-only disk is real: file permissions do not bind root, a read-only mount does. It is
// unmounted and its folder removed when the object goes, whatever the test did.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace nibblewick::testing {

class TmpfsMount {
 public:
  // The name of the file Fill() writes.
  static constexpr const char* kFillName = "fill";

  // bytes: the size of the disk.
  explicit TmpfsMount(std::size_t bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "nibblewick-mount-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      problem_ = std::string("cannot make a folder to mount on: ") + std::strerror(errno);
      return;
    }
    path_ = pattern;
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      problem_ = std::string("mounting a tmpfs is not allowed here: ") + std::strerror(errno);
    }
  }
  ~TmpfsMount() {
    if (path_.empty()) return;
    if (problem_.empty()) umount2(path_.c_str(), MNT_DETACH);
    rmdir(path_.c_str());
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  // Empty once mounted; otherwise the one line a test skips with.
  const std::string& Problem() const { return problem_; }
  const std::filesystem::path& Path() const { return path_; }

  // Writes one file until the disk takes no byte more.
  void Fill() const {
    const int fd = open((path_ / kFillName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::vector<char> block(1 << 16, 'x');
    for (std::size_t chunk = block.size(); fd >= 0 && chunk > 0;) {
      if (write(fd, block.data(), chunk) <= 0) chunk /= 2;
    }
    if (fd >= 0) close(fd);
  }
  void FreeFill() const { unlink((path_ / kFillName).c_str()); }

  // False when the kernel refuses.
  bool RemountReadOnly() const { return mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

 private:
  std::filesystem::path path_;  // empty when no folder could be made
  std::string problem_;
};

}  // namespace nibblewick::testing
