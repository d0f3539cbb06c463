// AnalyticsUploader.h: ships the events of one outbox to the collector named in the settings,
// a batch at a time, from Poll() (once per frame, main thread, never blocking). Events leave
// the outbox only after a 2xx answer. Network errors, 408, 429 and 5xx are retried with
// exponential backoff and jitter (and at least Retry-After); 413 halves the batch; 400 halves it
// down to the one rejected event, which is dropped; 401/403 pause uploading for the session;
// any other answer is retried like a network error, so a misconfigured endpoint loses nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/services/EventOutbox.h"
#include "engine/devices/HttpClient.h"

namespace nibblewick::analytics {

enum class CollectorFormat { PosthogBatch, Ndjson };

struct UploaderSettings {
  std::string endpoint;  // empty: nothing is shipped (events stay kept)
  CollectorFormat format = CollectorFormat::PosthogBatch;
  std::string apiKey;         // posthog-batch: api_key; ndjson: bearer token; never logged
  std::size_t maxBatch = 50;  // events per request
  double timeoutSeconds = 10;
  double firstRetrySeconds = 1;  // backoff after the first failure, doubling
  double longestRetrySeconds = 300;
};

class AnalyticsUploader {
 public:
  using Clock = std::function<double()>;   // seconds, monotonic
  using Jitter = std::function<double()>;  // uniform in [0, 1)

  AnalyticsUploader(engine::HttpClient* http, EventOutbox& outbox, UploaderSettings settings, Clock now = {},
                    Jitter jitter = {});

  void Poll();
  bool IsPaused() const { return paused_; }
  bool IsSending() const { return transfer_ != nullptr; }
  // Seconds from now until the next attempt (0 when one may start now).
  double SecondsUntilNextAttempt() const;

 private:
  engine::HttpRequest BuildRequest(const std::vector<const OutboxEvent*>& batch) const;
  void OnAnswer(const engine::HttpTransfer& transfer);
  void RetryLater(double atLeastSeconds, const std::string& why);
  void Shrink(const std::string& why);

  engine::HttpClient* http_;
  EventOutbox& outbox_;
  UploaderSettings settings_;
  Clock now_;
  Jitter jitter_;
  std::size_t batchSize_;
  int failures_ = 0;
  double nextAttemptAt_ = 0;
  bool paused_ = false;
  std::vector<std::string> inFlight_;  // uuids of the batch being sent
  std::shared_ptr<const engine::HttpTransfer> transfer_;
};

}  // namespace nibblewick::analytics
