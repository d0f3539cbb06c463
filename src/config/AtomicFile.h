// AtomicFile.h: whole-file writes that a crash cannot leave half done: the text goes to a
// temporary file beside the target, is flushed to disk, then renamed over the target; and
// whole-file reads of a bounded length, so that /dev/zero or a huge file named where a small
// one belongs cannot take all memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace nibblewick::config {

// False (with the reason in error) when the folder or the file cannot be written; the old
// file, if any, is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error);
inline constexpr std::size_t kLongestReadFile = std::size_t{16} << 20;  // bytes

// The file's text; empty when it does not exist, cannot be read or holds more than maxBytes,
// with errno saying why (EFBIG for a longer file, EISDIR for a folder).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes = kLongestReadFile);

}  // namespace nibblewick::config
