// AnalyticsClients.cpp
#include "analytics/services/AnalyticsClients.h"

#include <chrono>
#include <fstream>

#include "analytics/services/Uuid7.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::analytics {
namespace {

// Turns logged events into stamped outbox records. Both clients copy their parameters into a JSON
// object, have their EventStamper add id, install id and time, and append the result to their
// outbox; the app client then also writes the line to its record file. The social logger's
// initialisation finishes only in Poll, never inside Init.
std::int64_t SystemUnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The event record is kept readable, not complete: past this size it starts over (the previous
// one stays beside it as events.ndjson.1).
constexpr std::uintmax_t kLargestRecordBytes = 16 << 20;

// JSON numbers for floats and decimals are doubles: 0.1f becomes 0.10000000149011612, and a
// Decimal keeps only what a double can hold.
struct RawToJson {
  nlohmann::ordered_json operator()(std::int32_t v) const { return v; }
  nlohmann::ordered_json operator()(std::int64_t v) const { return v; }
  nlohmann::ordered_json operator()(float v) const { return static_cast<double>(v); }
  nlohmann::ordered_json operator()(const std::string& v) const { return v; }
  nlohmann::ordered_json operator()(const engine::Decimal& v) const { return v.ToDouble(); }
};

}  // namespace

EventStamper::EventStamper(std::string distinctId, UnixClock now)
    : distinctId_(std::move(distinctId)), now_(now ? std::move(now) : UnixClock(SystemUnixMs)) {}

OutboxEvent EventStamper::Stamp(const std::string& name, nlohmann::ordered_json properties) const {
  // One clock reading serves both the id and the timestamp, so the two agree.
  const std::int64_t ms = now_();
  return OutboxEvent{NewUuid7(ms), name, distinctId_, IsoTimestamp(ms), std::move(properties)};
}

AppAnalyticsClient::AppAnalyticsClient(EventOutbox& outbox, std::filesystem::path recordFile, EventStamper stamper)
    : outbox_(outbox), recordFile_(std::move(recordFile)), stamper_(std::move(stamper)) {}

void AppAnalyticsClient::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AppAnalyticsClient::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters) {
    // A repeated name overwrites the earlier value.
    std::visit([&](const auto& v) { properties[p.name] = v; }, p.value);
  }
  Keep(stamper_.Stamp(name, std::move(properties)));
}

void AppAnalyticsClient::Keep(const OutboxEvent& event) {
  // The outbox comes first, so trouble with the record file does not cost the event.
  outbox_.Append(event);
  if (recordFile_.empty()) return;
  std::error_code ec;
  // For a missing file file_size returns the largest value and sets ec, so the size test alone
  // would pass; !ec, read after the call, rules that out.
  if (std::filesystem::file_size(recordFile_, ec) > kLargestRecordBytes && !ec) {
    // The rename replaces an earlier .1 file, so at most one old record is kept.
    std::filesystem::rename(recordFile_, recordFile_.string() + ".1", ec);
    engine::Log::Info("analytics: " + recordFile_.filename().string() + " moved to its .1 file; a new one begins");
  }
  std::ofstream record(recordFile_, std::ios::app);
  record << event.ToLine() << '\n';
  if (!record) engine::Log::Warning("analytics: cannot add to " + recordFile_.string());
}

SocialAppEventLogger::SocialAppEventLogger(EventOutbox& outbox, EventStamper stamper)
    : outbox_(outbox), stamper_(std::move(stamper)) {}

// The callback must not be empty: Poll takes an empty one to mean that nothing is pending.
void SocialAppEventLogger::Init(std::function<void()> onInitComplete) { pendingInit_ = std::move(onInitComplete); }

void SocialAppEventLogger::Poll() {
  if (!pendingInit_) return;
  initialized_ = true;
  // The callback is taken out and the slot cleared before it runs, so it runs once, and an Init
  // made from inside it stays pending for the next Poll.
  auto done = std::move(pendingInit_);
  pendingInit_ = nullptr;
  done();
}

void SocialAppEventLogger::ActivateApp() {
  ++activations_;
  outbox_.Append(stamper_.Stamp("app_activated", nlohmann::ordered_json::object()));
}

void SocialAppEventLogger::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                       const std::optional<Parameters>& parameters) {
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  if (valueToSum) properties["_valueToSum"] = static_cast<double>(*valueToSum);
  if (parameters) {
    // These are written after _valueToSum, so a parameter with that same key would replace it.
    for (const auto& [key, value] : *parameters) properties[key] = std::visit(RawToJson{}, value);
  }
  outbox_.Append(stamper_.Stamp(name, std::move(properties)));
}

}  // namespace nibblewick::analytics
