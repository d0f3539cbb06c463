// RemoteConfigClient.h: the remote-configuration client. It fetches flags from a service that
// speaks the OpenFeature Remote Evaluation Protocol (POST {url}/ofrep/v1/evaluate/flags), or
// reads a static bulk document (a file:// URL, or an http(s) URL of a .json file, by GET);
// keeps the fetched set with its ETag, activates it on request, and answers typed values:
// activated value, else registered default, else empty. Everything it keeps survives restarts
// in remote-config/ (RemoteConfigState). Owned by the ServicePlatform; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/RemoteConfigState.h"
#include "config/RemoteTask.h"
#include "engine/devices/HttpClient.h"

namespace nibblewick::config {

// Operator settings of the service (the settings file's "remoteConfig" object).
struct RemoteConfigConnection {
  std::string url;                    // empty: every fetch fails at once (local values)
  double timeoutSeconds = 10;         // of one request
  std::string apiKey;                 // sent as a bearer token; never logged
  std::string targetingKey;           // the install id, the evaluation context's targetingKey
  std::filesystem::path stateFolder;  // remote-config/ in the data dir; empty: nothing is kept
};

// Settings the game gives the client before fetching.
struct ConfigSettings {
  std::int64_t minimumFetchIntervalInMilliseconds = 43200000;
  std::int64_t fetchTimeoutInMilliseconds = 0;  // 0: the connection's time-out
};

enum class LastFetchStatus { NoFetchYet, Success, Failure };

// A value as the game reads it.
struct ConfigValue {
  enum class Source { Static, Default, Remote };
  std::string text;
  Source source = Source::Static;
  const std::string& StringValue() const { return text; }
};

class RemoteConfigClient {
 public:
  using Clock = std::function<std::int64_t()>;  // wall clock, ms since 1970

  // http may be null (no network at all): fetches then fail at once.
  RemoteConfigClient(engine::HttpClient* http, RemoteConfigConnection connection, Clock now = {});

  std::shared_ptr<RemoteTask> SetConfigSettingsAsync(ConfigSettings settings);
  std::shared_ptr<RemoteTask> SetDefaultsAsync(std::map<std::string, std::string> defaults);
  // Within the minimum fetch interval of the last answer (across launches) the fetched set is
  // reused without a request.
  std::shared_ptr<RemoteTask> FetchAsync();
  // Answers true when a fetched set not yet in force became the values in force.
  std::shared_ptr<RemoteTask> ActivateAsync();

  LastFetchStatus GetLastFetchStatus() const { return lastFetchStatus_; }
  // Keys of the defaults and of the values in force, sorted.
  std::vector<std::string> Keys() const;
  ConfigValue GetValue(const std::string& key) const;

  // Finishes the running fetch once its transfer is done. Called once per frame.
  void Poll();

 private:
  // The fetch's outcome when no request is to be made (refused this session, no URL, a rate
  // limit in force, within the minimum interval); empty when a request goes out.
  std::optional<bool> AnswerWithoutRequest() const;
  engine::HttpRequest BuildRequest() const;
  void OnAnswer(const engine::HttpTransfer& transfer);
  void OnDocument(const std::string& body, const std::string& etag);
  void OnRateLimited(std::optional<double> retryAfterSeconds);
  bool Persist();
  void EndFetch(bool success);

  engine::HttpClient* http_;
  RemoteConfigConnection connection_;
  Clock now_;
  ConfigSettings settings_;
  std::map<std::string, std::string> defaults_;
  RemoteConfigState state_;
  LastFetchStatus lastFetchStatus_ = LastFetchStatus::NoFetchYet;
  bool refusedForSession_ = false;  // after 401/403 nothing is asked again this process
  std::shared_ptr<RemoteTask> fetchTask_;
  std::shared_ptr<const engine::HttpTransfer> transfer_;
};

}  // namespace nibblewick::config
