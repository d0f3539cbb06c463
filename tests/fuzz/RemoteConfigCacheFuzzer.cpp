// RemoteConfigCacheFuzzer.cpp: remote-config/state.json of any content. Loading never
// throws: a state that does not read is set aside as state.json.corrupt with a reason, and a
// state that reads is saved and loaded again unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/RemoteConfigState.h"

namespace fs = std::filesystem;
using nibblewick::config::RemoteConfigState;

namespace {

bool Same(const RemoteConfigState& a, const RemoteConfigState& b) {
  return a.hasFetched == b.hasFetched && a.fetched == b.fetched && a.etag == b.etag && a.lastFetchMs == b.lastFetchMs &&
         a.retryNotBeforeMs == b.retryNotBeforeMs && a.fetchedIsActive == b.fetchedIsActive &&
         a.activated == b.activated;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = fs::temp_directory_path() / ("nibblewick-fuzz-rc-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  std::ofstream(folder / "state.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  const RemoteConfigState state = RemoteConfigState::Load(folder, error);
  if (!error.empty()) {
    if (!fs::exists(folder / "state.json.corrupt") || !Same(state, RemoteConfigState{})) __builtin_trap();
    return 0;
  }
  if (!state.Save(folder, error)) __builtin_trap();
  const RemoteConfigState again = RemoteConfigState::Load(folder, error);
  if (!error.empty() || !Same(state, again)) __builtin_trap();
  return 0;
}
