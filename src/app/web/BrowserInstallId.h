// BrowserInstallId.h: the install id across page loads. The page's data dir lives in memory and
// is gone at the next load, so the id the game keeps there (app/InstallId) is mirrored in its own
// localStorage item: put back into the data dir before the game starts, and stored from it once
// the game has read or made it. Web build only.
#pragma once

#include <filesystem>
#include <string>

namespace nibblewick::app {

inline constexpr const char* kInstallIdItem = "nibblewick-install-id";

// Before the game starts: the stored id, if any, goes into the data dir (made if missing). A
// refused storage is logged and leaves the data dir as it is: the game then makes a new id.
void RestoreInstallId(const std::filesystem::path& dataDir);

// After the game started: the id in the data dir (the restored one, or the new one that replaced
// a missing or damaged item) is stored for the next load and returned; empty when there is none.
std::string KeepInstallId(const std::filesystem::path& dataDir);

}  // namespace nibblewick::app
