// RemoteConfigState.h: what the remote-configuration client keeps across launches, in
// remote-config/state.json of the data dir: the last fetched set with its ETag and time, the
// activated set (in force from the next launch's start, before any fetch), and the earliest
// time the service allowed the next request.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace nibblewick::config {

struct RemoteConfigState {
  using Values = std::map<std::string, std::string>;

  bool hasFetched = false;            // a 200 answer was stored at some point
  Values fetched;                     // the last 200 answer's flags
  std::string etag;                   // its ETag, sent back as If-None-Match
  std::int64_t lastFetchMs = 0;       // wall clock (ms since 1970) of the last 200 or 304
  std::int64_t retryNotBeforeMs = 0;  // from a 429's Retry-After
  bool fetchedIsActive = false;       // the fetched set was activated since it arrived
  Values activated;                   // the values in force

  // A missing file gives a fresh state. A file that is not a readable state is kept beside as
  // state.json.corrupt, and a fresh state is used; error then says why.
  static RemoteConfigState Load(const std::filesystem::path& folder, std::string& error);
  // Atomic: the old file stays whole when this fails (false, with the reason in error).
  bool Save(const std::filesystem::path& folder, std::string& error) const;
};

}  // namespace nibblewick::config
