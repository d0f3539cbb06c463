// RemoteConfigClient.cpp
#include "config/RemoteConfigClient.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/OfrepDocument.h"
#include "engine/devices/RetryAfter.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "persistence/BoundedJson.h"

namespace nibblewick::config {
namespace {

// Runs one fetch at a time and serves configuration values from two maps, the activated set and
// the defaults. FetchAsync either settles at once through AnswerWithoutRequest or starts a
// transfer, which Poll later hands to OnAnswer; both ways end in EndFetch. A 200 answer replaces
// only the fetched set in state_, so GetValue goes on answering from the activated set until
// ActivateAsync copies the new one over it. Defaults have to be registered before the fetch,
// because OnDocument checks object flags against them.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;
constexpr std::int64_t kDefaultRetryAfterMs = 60'000;  // when Retry-After is missing or unreadable
// Caps the wait at 24 hours, so one very large Retry-After cannot block fetching for longer.
constexpr std::int64_t kLongestRetryAfterMs = 86'400'000;

std::int64_t SystemNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The query and fragment are cut off before the suffix test, so "flags.json?v=2" still counts as a
// static document. The test is case-sensitive.
bool IsStaticDocument(const std::string& url) {
  if (url.rfind("file://", 0) == 0) return true;
  const std::string path = url.substr(0, url.find_first_of("?#"));
  return path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}

bool IsJsonObjectText(const std::string& text) {
  try {
    return ParseBoundedJson(text).is_object();
  } catch (const engine::FormatError&) {
    return false;
  }
}

void Warn(const std::string& text) { engine::Log::Warning("remote config: " + text); }

}  // namespace

RemoteConfigClient::RemoteConfigClient(engine::HttpClient* http, RemoteConfigConnection connection, Clock now)
    : http_(http), connection_(std::move(connection)), now_(now ? std::move(now) : Clock(SystemNowMs)) {
  // Without a folder state_ stays fresh: nothing was fetched, so the first FetchAsync is not held
  // back by the minimum interval.
  if (connection_.stateFolder.empty()) return;
  std::string error;
  state_ = RemoteConfigState::Load(connection_.stateFolder, error);
  if (!error.empty()) Warn("the kept values are unreadable (" + error + "); set aside as state.json.corrupt");
}

std::shared_ptr<RemoteTask> RemoteConfigClient::SetConfigSettingsAsync(ConfigSettings settings) {
  settings_ = settings;
  auto task = std::make_shared<RemoteTask>();
  task->Succeed();
  return task;
}

std::shared_ptr<RemoteTask> RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
  defaults_ = std::move(defaults);
  auto task = std::make_shared<RemoteTask>();
  task->Succeed();
  return task;
}

std::shared_ptr<RemoteTask> RemoteConfigClient::FetchAsync() {
  auto task = std::make_shared<RemoteTask>();
  // The second caller gets its own failed task; the running fetch and the last fetch status are
  // left untouched.
  if (fetchTask_) {
    task->Fail();  // one fetch at a time
    return task;
  }
  // Has to be set before the next step, because EndFetch completes whatever task fetchTask_ holds.
  // With an immediate answer the task is already completed when the caller receives it.
  fetchTask_ = task;
  if (const auto answer = AnswerWithoutRequest()) {
    EndFetch(*answer);
  } else {
    transfer_ = http_->Start(BuildRequest());
  }
  return task;
}

std::optional<bool> RemoteConfigClient::AnswerWithoutRequest() const {
  if (refusedForSession_) return false;
  if (connection_.url.empty() || http_ == nullptr) {
    engine::Log::Info("remote config: no service URL is set; local values stay in force");
    return false;
  }
  const std::int64_t now = now_();
  // The remaining time is rounded up for the log: 1500 ms left gives (1500 + 999) / 1000 = 2 s,
  // never 0 s.
  if (now < state_.retryNotBeforeMs) {
    Warn(fmt::format("the service asked for no request before {} s from now; no fetch",
                     (state_.retryNotBeforeMs - now + 999) / 1000));
    return false;
  }
  const std::int64_t sinceLast = now - state_.lastFetchMs;
  // With an interval of 10000 ms, an answer 4000 ms old is reused and one 12000 ms old leads to a
  // request. A negative age means the wall clock was set back; it also leads to a request, as the
  // interval could otherwise last far too long.
  if (state_.hasFetched && sinceLast >= 0 && sinceLast < settings_.minimumFetchIntervalInMilliseconds) {
    engine::Log::Info(
        fmt::format("remote config: last answer {} ms ago, within the minimum interval of {} ms; "
                    "the fetched values are reused",
                    sinceLast, settings_.minimumFetchIntervalInMilliseconds));
    return true;
  }
  return std::nullopt;
}

engine::HttpRequest RemoteConfigClient::BuildRequest() const {
  engine::HttpRequest request;
  const bool isFile = connection_.url.rfind("file://", 0) == 0;
  // The game's own time-out wins when it is above zero: 2500 ms becomes 2.5 s. Zero or less falls
  // back to the connection's time-out.
  request.timeoutSeconds = settings_.fetchTimeoutInMilliseconds > 0
                               ? static_cast<double>(settings_.fetchTimeoutInMilliseconds) / 1000
                               : connection_.timeoutSeconds;
  request.maxResponseBytes = kMaxAnswerBytes;
  if (IsStaticDocument(connection_.url)) {
    request.url = connection_.url;
  } else {
    // Trailing slashes are dropped so that the joined path has exactly one slash between base and
    // "ofrep".
    std::string base = connection_.url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    request.method = "POST";
    request.url = base + "/ofrep/v1/evaluate/flags";
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = nlohmann::json{{"context", {{"targetingKey", connection_.targetingKey}}}}.dump();
  }
  if (isFile) return request;
  request.headers.emplace_back("Accept", "application/json");
  // The ETag goes out only when a fetched set is kept, since a 304 carries no flags and OnAnswer
  // then relies on that set.
  if (!state_.etag.empty() && state_.hasFetched) request.headers.emplace_back("If-None-Match", state_.etag);
  if (!connection_.apiKey.empty()) request.headers.emplace_back("Authorization", "Bearer " + connection_.apiKey);
  return request;
}

void RemoteConfigClient::Poll() {
  if (!transfer_ || !transfer_->IsDone()) return;
  // The transfer is taken out of the member before it is handled, so the next frame's Poll does
  // not process the same answer again.
  const auto transfer = std::move(transfer_);
  transfer_.reset();
  OnAnswer(*transfer);
}

void RemoteConfigClient::OnAnswer(const engine::HttpTransfer& transfer) {
  if (transfer.outcome == engine::HttpTransfer::Outcome::Failed) {
    Warn((transfer.timedOut ? std::string("the service did not answer in time")
                            : "the fetch failed: " + transfer.error) +
         "; the kept values stay");
    return EndFetch(false);
  }
  const long status = transfer.status;
  if (status == 200) return OnDocument(transfer.body, transfer.Header("etag"));
  if (status == 304) {
    // The kept set was confirmed as current, so only its age restarts. fetchedIsActive stays as it
    // was: a set already in force is not activated a second time.
    state_.lastFetchMs = now_();
    return EndFetch(Persist());
  }
  if (status == 429) return OnRateLimited(engine::RetryAfterSeconds(transfer, now_() / 1000));
  if (status == 401 || status == 403) {
    refusedForSession_ = true;
    engine::Log::Error(
        fmt::format("remote config: the service refused the credentials ({}); no further fetch this session", status));
    return EndFetch(false);
  }
  Warn(fmt::format("the service answered {}; the kept values stay", status));
  EndFetch(false);
}

void RemoteConfigClient::OnDocument(const std::string& body, const std::string& etag) {
  OfrepDocument document;
  try {
    document = ParseOfrepDocument(body);
  } catch (const engine::FormatError& e) {
    Warn(std::string(e.what()) + "; the kept values stay");
    return EndFetch(false);
  }
  for (const std::string& why : document.refusals) Warn(why + "; that key keeps its default");
  for (auto it = document.values.begin(); it != document.values.end();) {
    const auto def = defaults_.find(it->first);
    // Only an object flag whose registered default is not itself a JSON object is dropped. Keys
    // without a default pass through, and so do string flags, whatever their default looks like.
    if (def != defaults_.end() && document.isObject[it->first] && !IsJsonObjectText(def->second)) {
      Warn("flag \"" + it->first + "\" has an object value where a string is expected; that key keeps its default");
      // erase returns the next valid iterator; advancing the erased one would be undefined
      // behaviour.
      it = document.values.erase(it);
    } else {
      ++it;
    }
  }
  state_.hasFetched = true;
  state_.fetched = std::move(document.values);
  state_.etag = etag;
  state_.lastFetchMs = now_();
  // Marks the new set as waiting, which is what lets the next ActivateAsync copy it. The result of
  // the save decides whether the fetch counts as successful.
  state_.fetchedIsActive = false;
  EndFetch(Persist());
}

void RemoteConfigClient::OnRateLimited(std::optional<double> retryAfterSeconds) {
  // A Retry-After of 120 s gives 120000 ms, one of 172800 s is cut to 86400000 ms, and none at all
  // gives 60000 ms.
  const auto waitMs = retryAfterSeconds
                          ? std::min(static_cast<std::int64_t>(*retryAfterSeconds * 1000), kLongestRetryAfterMs)
                          : kDefaultRetryAfterMs;
  state_.retryNotBeforeMs = now_() + waitMs;
  Warn(fmt::format("the service asked to wait {} s (429); the kept values stay", waitMs / 1000));
  // Saved so that the wait also holds after a restart. The result is not needed, as the fetch
  // fails either way.
  Persist();
  EndFetch(false);
}

bool RemoteConfigClient::Persist() {
  // With no folder configured, keeping values in memory counts as success, so fetches and
  // activations still work.
  if (connection_.stateFolder.empty()) return true;
  std::string error;
  if (state_.Save(connection_.stateFolder, error)) return true;
  engine::Log::Error("remote config: cannot keep the values in remote-config/: " + error);
  return false;
}

void RemoteConfigClient::EndFetch(bool success) {
  // The status is set before the task completes, so a caller that sees the finished task also
  // reads the matching status.
  lastFetchStatus_ = success ? LastFetchStatus::Success : LastFetchStatus::Failure;
  auto task = std::move(fetchTask_);
  fetchTask_.reset();
  success ? task->Succeed() : task->Fail();
}

std::shared_ptr<RemoteTask> RemoteConfigClient::ActivateAsync() {
  auto task = std::make_shared<RemoteTask>();
  // Nothing new to put in force is a success that answers false, not a failure.
  if (!state_.hasFetched || state_.fetchedIsActive) {
    task->Succeed(false);
    return task;
  }
  // Persist writes state_ itself, so the change has to be made first; this copy allows it to be
  // undone when the save fails.
  const RemoteConfigState before = state_;
  state_.activated = state_.fetched;
  state_.fetchedIsActive = true;
  if (!Persist()) {
    state_ = before;  // in force only what is also kept
    task->Fail();
    return task;
  }
  task->Succeed(true);
  return task;
}

std::vector<std::string> RemoteConfigClient::Keys() const {
  // The set merges a key found in both maps into one entry and gives the sorted order.
  std::set<std::string> keys;
  for (const auto& entry : defaults_) keys.insert(entry.first);
  for (const auto& entry : state_.activated) keys.insert(entry.first);
  return {keys.begin(), keys.end()};
}

ConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
  // The activated value hides a default of the same key. A key found in neither map gives empty
  // text with the source Static.
  if (auto it = state_.activated.find(key); it != state_.activated.end())
    return {it->second, ConfigValue::Source::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigValue::Source::Default};
  return {};
}

}  // namespace nibblewick::config
