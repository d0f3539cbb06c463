// BrowserInstallId.cpp: copying the install-id file to and from the browser's storage.
#include "app/web/BrowserInstallId.h"

#include <fmt/format.h>

#include "app/InstallId.h"
#include "config/AtomicFile.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "platform/web/BrowserStorage.h"

namespace nibblewick::app {
namespace {

// The file holds the id and a line end; the item holds the id alone.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

void RestoreInstallId(const std::filesystem::path& dataDir) {
  try {
    const auto stored = platform::BrowserStorage::Read(kInstallIdItem);
    if (!stored) return;
    std::error_code ec;
    // The error code overload does not throw; ec goes unread because a directory that could not be
    // made shows up as a failed write below.
    std::filesystem::create_directories(dataDir, ec);
    std::string error;
    // Cutting at the first line end and adding one gives the file a single line, whether the item
    // holds "abc" or "abc\n".
    if (!config::WriteFileAtomically(InstallIdPath(dataDir), FirstLine(*stored) + "\n", error))
      engine::Log::Warning(fmt::format("the kept install id cannot be restored: {}", error));
  } catch (const engine::Error& e) {
    engine::Log::Warning(fmt::format("the kept install id cannot be read: {}; this load gets a new one", e.what()));
  }
}

std::string KeepInstallId(const std::filesystem::path& dataDir) {
  const auto file = config::ReadWholeFile(InstallIdPath(dataDir));
  if (!file) return {};
  const std::string id = FirstLine(*file);
  try {
    // A missing item compares unequal to any id, so it gets written; an item that already matches
    // is left alone.
    if (platform::BrowserStorage::Read(kInstallIdItem) != id) platform::BrowserStorage::Write(kInstallIdItem, id);
  } catch (const engine::Error& e) {
    engine::Log::Warning(fmt::format("the install id cannot be kept for the next load: {}", e.what()));
  }
  // Reached after a refused storage too: the id is still valid for this load, only not kept.
  return id;
}

}  // namespace nibblewick::app
