// AtomicFile.h: whole-file writes that a crash cannot leave half done: the text goes to a
// temporary file beside the target, is flushed to disk, then renamed over the target.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace nibblewick::config {

// False (with the reason in error) when the folder or the file cannot be written; the old
// file, if any, is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error);
// The file's text; empty when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace nibblewick::config
