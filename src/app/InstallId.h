// InstallId.h: the random id of this installation (the data dir), created at the first start
// and kept in the file install-id. It is the targeting key of remote configuration and the
// distinct id of analytics; it says nothing about the player.
#pragma once

#include <filesystem>
#include <string>

namespace nibblewick::app {

// The kept id, or a new one (kept when the folder can be written; a damaged file is replaced,
// with a warning).
std::string LoadOrCreateInstallId(const std::filesystem::path& dataDir);

// Where the id is kept in the data dir (a front end whose data dir does not last, such as the web
// page's, mirrors this file into its own durable storage).
std::filesystem::path InstallIdPath(const std::filesystem::path& dataDir);

}  // namespace nibblewick::app
