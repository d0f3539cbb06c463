// AssetDir.cpp: the executable's own place decides where its data is.
#include "app/AssetDir.h"

#include "BuildInfo.h"

#include <system_error>

#include <fmt/format.h>

namespace nibblewick::app {
namespace {

namespace fs = std::filesystem;

bool HoldsGameData(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "data", ec);
}

// The installed layout: bin/nibblewick beside share/nibblewick.
std::optional<fs::path> InstalledDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  const fs::path dir = fs::weakly_canonical(exe.parent_path() / ".." / "share" / "nibblewick", ec);
  if (ec || !HoldsGameData(dir)) return std::nullopt;
  return dir;
}

}  // namespace

std::optional<fs::path> ResolveAssetDir(const std::string& chosen, std::string& error) {
  if (!chosen.empty()) {
    if (HoldsGameData(chosen)) return fs::path(chosen);
    error = fmt::format("--assets {}: no game data there (no folder {})", chosen, (fs::path(chosen) / "data").string());
    return std::nullopt;
  }
  if (std::optional<fs::path> installed = InstalledDir()) return installed;
  // NOTE: a build-tree run has no share/ beside it; the tree it was built from serves.
  if (HoldsGameData(NIBBLEWICK_ASSET_DIR)) return fs::path(NIBBLEWICK_ASSET_DIR);
  error = "no game data beside the executable (../share/nibblewick/data); name the folder with --assets DIR";
  return std::nullopt;
}

}  // namespace nibblewick::app
