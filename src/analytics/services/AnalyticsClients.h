// AnalyticsClients.h: our two analytics clients. AppAnalyticsClient is the service platform's
// app-analytics client: typed parameters, and a readable record of every event it took
// (analytics/events.ndjson). SocialAppEventLogger is the social SDK's app-event logger: an
// initialisation with a completion callback, app activations and app events with a parameter
// map. Both keep every event in their outbox first (EventOutbox); an uploader ships it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analytics/EventData.h"
#include "analytics/services/EventOutbox.h"

namespace nibblewick::analytics {

using UnixClock = std::function<std::int64_t()>;  // ms since 1970

// Makes the outbox record of one event with a fresh UUIDv7.
class EventStamper {
 public:
  explicit EventStamper(std::string distinctId, UnixClock now = {});
  OutboxEvent Stamp(const std::string& name, nlohmann::ordered_json properties) const;

 private:
  std::string distinctId_;
  UnixClock now_;
};

class AppAnalyticsClient {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
  };

  // recordFile: events.ndjson; empty keeps no record.
  AppAnalyticsClient(EventOutbox& outbox, std::filesystem::path recordFile, EventStamper stamper);

  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

 private:
  void Keep(const OutboxEvent& event);

  EventOutbox& outbox_;
  std::filesystem::path recordFile_;
  EventStamper stamper_;
};

class SocialAppEventLogger {
 public:
  using Parameters = std::map<std::string, EventData::RawValue>;

  SocialAppEventLogger(EventOutbox& outbox, EventStamper stamper);

  bool IsInitialized() const { return initialized_; }
  // Completes on the next Poll, which then calls onInitComplete.
  void Init(std::function<void()> onInitComplete);
  // Records that the app came to the foreground.
  void ActivateApp();
  static std::string GraphApiVersion() { return "v1.0"; }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const std::optional<Parameters>& parameters);
  int ActivationCount() const { return activations_; }

  void Poll();

 private:
  EventOutbox& outbox_;
  EventStamper stamper_;
  bool initialized_ = false;
  std::function<void()> pendingInit_;
  int activations_ = 0;
};

}  // namespace nibblewick::analytics
