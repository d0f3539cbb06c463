// SocialAndAppAnalytics.h: the analytics backend under the analytics manager's object. It hands
// every queued event to the social SDK's app-event logger and to the platform's app-analytics
// client, and is ready once the social SDK is initialised and the service platform is up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/IAnalyticsService.h"
#include "analytics/services/AnalyticsClients.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class SocialAndAppAnalytics : public engine::Component, public IAnalyticsService {
 public:
  std::optional<std::string> event_prefix;  // nothing reads it

  bool Initilized() override;
  // "Analytics_OnLogEvent =>" + name to the log, then both services.
  void LogCustomEvent(const EventData& gameEvent) override;

  // One entry per parameter of a known kind; any other kind is reported to the crash reporter
  // ("Invalid Parameter cast for app analytics") and left out.
  static std::vector<analytics::AppAnalyticsClient::Parameter> GetAppAnalyticsParameterArray(
      const EventData& gameEvent);

 protected:
  // Initialises the social SDK (or tells it the app was activated).
  void Start() override;
  // On resume the social SDK hears that the app was activated again.
  void OnApplicationPause(bool paused) override;
};

}  // namespace nibblewick
