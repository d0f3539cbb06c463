// AnalyticsUploader.cpp
#include "analytics/services/AnalyticsUploader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/devices/RetryAfter.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::analytics {
namespace {

// Sends an outbox's events over HTTP as a small state machine stepped by Poll, with at most one
// transfer in flight. Poll either settles a finished transfer through OnAnswer or, once the retry
// time has passed, starts a request with the oldest events and notes their ids in inFlight_.
// OnAnswer then removes those events, delays through RetryLater, pauses, or lets Shrink cut the
// batch size. inFlight_ must stay unchanged until the answer is handled, because removal goes by
// its ids.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Only for a Retry-After date in an answer without a Date header of its own.
std::int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double RandomJitter() {
  thread_local std::mt19937 bits{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(bits);
}

bool IsRetryable(long status) { return status == 408 || status == 429 || status >= 500; }

}  // namespace

// A maxBatch of 0 counts as 1; otherwise Poll would send empty batches and the outbox would never
// drain.
AnalyticsUploader::AnalyticsUploader(engine::HttpClient* http, EventOutbox& outbox, UploaderSettings settings,
                                     Clock now, Jitter jitter)
    : http_(http),
      outbox_(outbox),
      settings_(std::move(settings)),
      now_(now ? std::move(now) : Clock(SteadySeconds)),
      jitter_(jitter ? std::move(jitter) : Jitter(RandomJitter)),
      batchSize_(std::max<std::size_t>(1, settings_.maxBatch)) {}

double AnalyticsUploader::SecondsUntilNextAttempt() const { return std::max(0.0, nextAttemptAt_ - now_()); }

void AnalyticsUploader::Poll() {
  if (transfer_) {
    if (!transfer_->IsDone()) return;
    // transfer_ is emptied before the answer is handled, so the uploader is free again and the
    // next batch starts on a later Poll.
    const auto done = std::move(transfer_);
    transfer_.reset();
    OnAnswer(*done);
    return;
  }
  if (paused_ || http_ == nullptr || settings_.endpoint.empty() || outbox_.Pending().empty()) return;
  if (now_() < nextAttemptAt_) return;
  // These pointers reach into the outbox and hold only while it is unchanged; BuildRequest
  // serialises them at once, and inFlight_ keeps copies of the ids for later.
  std::vector<const OutboxEvent*> batch;
  inFlight_.clear();
  for (const OutboxEvent& e : outbox_.Pending()) {
    if (batch.size() == batchSize_) break;
    batch.push_back(&e);
    inFlight_.push_back(e.uuid);
  }
  transfer_ = http_->Start(BuildRequest(batch));
}

engine::HttpRequest AnalyticsUploader::BuildRequest(const std::vector<const OutboxEvent*>& batch) const {
  engine::HttpRequest request;
  request.method = "POST";
  request.timeoutSeconds = settings_.timeoutSeconds;
  request.maxResponseBytes = 64 << 10;
  // Trailing slashes are cut so that the appended /batch/ does not follow a second slash.
  std::string base = settings_.endpoint;
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (settings_.format == CollectorFormat::PosthogBatch) {
    nlohmann::ordered_json body;
    body["api_key"] = settings_.apiKey;
    body["batch"] = nlohmann::ordered_json::array();
    for (const OutboxEvent* e : batch) body["batch"].push_back(e->ToJson());
    request.url = base + "/batch/";
    request.body = body.dump();
    request.headers.emplace_back("Content-Type", "application/json");
  } else {
    request.url = settings_.endpoint;
    for (const OutboxEvent* e : batch) request.body += e->ToLine() + "\n";
    request.headers.emplace_back("Content-Type", "application/x-ndjson");
    if (!settings_.apiKey.empty()) request.headers.emplace_back("Authorization", "Bearer " + settings_.apiKey);
  }
  return request;
}

void AnalyticsUploader::OnAnswer(const engine::HttpTransfer& transfer) {
  if (transfer.outcome == engine::HttpTransfer::Outcome::Failed) return RetryLater(0, transfer.error);
  const long status = transfer.status;
  if (status >= 200 && status < 300) {
    outbox_.Remove(inFlight_);
    failures_ = 0;
    // Success restores the full size after a split: with maxBatch 50, a batch cut to 25 that is
    // accepted is followed by one of up to 50.
    batchSize_ = std::max<std::size_t>(1, settings_.maxBatch);
    return;
  }
  // Without a usable Retry-After the minimum is 0 and the backoff alone sets the delay.
  if (IsRetryable(status))
    return RetryLater(engine::RetryAfterSeconds(transfer, UnixSeconds()).value_or(0), fmt::format("answer {}", status));
  if (status == 401 || status == 403) {
    paused_ = true;
    engine::Log::Error(
        fmt::format("analytics: the collector refused the key ({}); uploading paused for this session, "
                    "the events stay kept",
                    status));
    return;
  }
  // Neither the failure count nor the next attempt time changes here, so the smaller batch may go
  // out on the next Poll.
  if (status == 400 || status == 413) return Shrink(status == 413 ? "too large (413)" : "rejected (400)");
  // Any other answer (a wrong path, a proxy's page) says nothing about the events: they stay.
  RetryLater(0, fmt::format("answer {}", status));
}

void AnalyticsUploader::RetryLater(double atLeastSeconds, const std::string& why) {
  ++failures_;
  const double backoff =
      std::min(settings_.longestRetrySeconds, settings_.firstRetrySeconds * std::pow(2.0, failures_ - 1));
  // Jitter picks from the upper half of the backoff. With the default settings the third failure
  // in a row gives a backoff of 4 s and a delay from 2 s up to 4 s; a Retry-After of 10 raises it
  // to 10 s.
  const double delay = std::max(atLeastSeconds, backoff * (0.5 + 0.5 * jitter_()));
  nextAttemptAt_ = now_() + delay;
  engine::Log::Warning(fmt::format("analytics: upload failed ({}); next try in {:.1f} s", why, delay));
}

// A batch the collector refuses is split until the refused event stands alone; that one is dropped.
void AnalyticsUploader::Shrink(const std::string& why) {
  if (inFlight_.size() > 1) {
    // Halves the number really sent, not batchSize_: with 8 events sent under a limit of 50 the
    // next batch has 4, whereas a limit of 25 would send the same 8 again.
    batchSize_ = std::max<std::size_t>(1, inFlight_.size() / 2);
    return;
  }
  const OutboxEvent& refused = outbox_.Pending().front();
  engine::Log::Warning(fmt::format("analytics: the collector refused event {} ({}): {}; it is dropped", refused.event,
                                   refused.uuid, why));
  outbox_.Remove(inFlight_);
  batchSize_ = std::max<std::size_t>(1, settings_.maxBatch);
}

}  // namespace nibblewick::analytics
