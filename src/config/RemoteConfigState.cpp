// RemoteConfigState.cpp
#include "config/RemoteConfigState.h"

#include <cerrno>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/AtomicFile.h"
#include "engine/diagnostics/Errors.h"
#include "persistence/BoundedJson.h"

namespace nibblewick::config {
namespace {

using nlohmann::json;

// Turns the kept state into one JSON record and back. Load accepts a record only as a whole: a
// missing field or a wrong type throws, and the single catch block sets the file aside and returns
// a fresh state. Save writes the same field names that Load asks for, so both have to change
// together.
constexpr const char* kFileName = "state.json";

RemoteConfigState::Values ValuesFrom(const json& object) {
  // Iterating a JSON array would yield its indexes as keys ("0", "1"), so anything but an object
  // is refused first.
  if (!object.is_object()) throw json::type_error::create(302, "values are not an object", nullptr);
  RemoteConfigState::Values values;
  for (const auto& [key, value] : object.items()) values[key] = value.get<std::string>();
  return values;
}

}  // namespace

RemoteConfigState RemoteConfigState::Load(const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path path = folder / kFileName;
  std::error_code ec;
  const auto text = ReadWholeFile(path);
  // errno has to be read right after the failed read. A file that is too long goes on to be set
  // aside; other read failures give a fresh state and leave error empty.
  if (!text && errno != EFBIG) return {};
  try {
    if (!text) throw engine::FormatError(fmt::format("longer than {} bytes", kLongestReadFile));
    const json j = ParseBoundedJson(*text);
    RemoteConfigState state;
    state.hasFetched = j.at("hasFetched").get<bool>();
    state.fetched = ValuesFrom(j.at("fetched"));
    state.etag = j.at("etag").get<std::string>();
    state.lastFetchMs = j.at("lastFetchMs").get<std::int64_t>();
    state.retryNotBeforeMs = j.at("retryNotBeforeMs").get<std::int64_t>();
    state.fetchedIsActive = j.at("fetchedIsActive").get<bool>();
    state.activated = ValuesFrom(j.at("activated"));
    return state;
  } catch (const std::exception& e) {  // the parser's, the bound's and the record's own errors
    error = e.what();
    // The error_code overload keeps a failed rename from throwing out of the handler; the fresh
    // state is returned regardless.
    std::filesystem::rename(path, folder / (std::string(kFileName) + ".corrupt"), ec);
    return {};
  }
}

bool RemoteConfigState::Save(const std::filesystem::path& folder, std::string& error) const {
  const json j = {{"hasFetched", hasFetched},
                  {"fetched", fetched},
                  {"etag", etag},
                  {"lastFetchMs", lastFetchMs},
                  {"retryNotBeforeMs", retryNotBeforeMs},
                  {"fetchedIsActive", fetchedIsActive},
                  {"activated", activated}};
  return WriteFileAtomically(folder / kFileName, j.dump(1), error);
}

}  // namespace nibblewick::config
