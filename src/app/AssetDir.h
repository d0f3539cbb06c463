// AssetDir.h: where the game's authored data (data/, fonts/) is read from. An installed game
// finds it beside itself, in <exe dir>/../share/nibblewick; a run from the build tree falls
// back to the source tree's assets; --assets DIR names another.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace nibblewick::app {

// The folder to read from: chosen when not empty (it must hold data/), else the installed
// folder beside the executable, else the source tree's. None, with one line in error, when the
// folder chosen holds no data/ or none of the others exists.
std::optional<std::filesystem::path> ResolveAssetDir(const std::string& chosen, std::string& error);

}  // namespace nibblewick::app
