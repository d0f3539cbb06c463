// SocialAndAppAnalytics.cpp
#include "analytics/services/SocialAndAppAnalytics.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/services/AnalyticsServices.h"
#include "config/RemoteConfigUtility.h"
#include "core/CrashReporter.h"

namespace nibblewick {
namespace {

// Passes each game event to two services, the social logger and the app-analytics client, looking
// both up through the current AnalyticsServices at every call instead of keeping a pointer. Start
// activates the social SDK at once if it is initialised, else from the callback of Init; a resume
// activates it again. Parameters are converted separately for each service, and an event without
// them skips both conversions.
analytics::SocialAppEventLogger& Social() { return analytics::AnalyticsServices::Current().Social(); }

}  // namespace

bool SocialAndAppAnalytics::Initilized() {
  return Social().IsInitialized() && Utility::RemoteConfigUtility::IsPlatformInitialized();
}

void SocialAndAppAnalytics::Start() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    return;
  }
  // The callback captures nothing, so it does not depend on this component still existing when it
  // runs.
  Social().Init([] {
    Social().ActivateApp();
    AnalyticsManager::Log(analytics::SocialAppEventLogger::GraphApiVersion());
  });
}

void SocialAndAppAnalytics::OnApplicationPause(bool paused) {
  // A resume before initialisation is done is skipped; the callback given to Init does that first
  // activation.
  if (!paused && Social().IsInitialized()) Social().ActivateApp();
}

void SocialAndAppAnalytics::LogCustomEvent(const EventData& gameEvent) {
  AnalyticsManager::Log("Analytics_OnLogEvent =>" + gameEvent.eventName);
  if (gameEvent.eventParamters.empty()) {
    Social().LogAppEvent(gameEvent.eventName, std::nullopt, std::nullopt);
    analytics::AnalyticsServices::Current().AppAnalytics().LogEvent(gameEvent.eventName);
    return;
  }
  Social().LogAppEvent(gameEvent.eventName, std::nullopt,
                       AnalyticsManager::ConvertToObjectDict(gameEvent.eventParamters));
  analytics::AnalyticsServices::Current().AppAnalytics().LogEvent(gameEvent.eventName,
                                                                  GetAppAnalyticsParameterArray(gameEvent));
}

std::vector<analytics::AppAnalyticsClient::Parameter> SocialAndAppAnalytics::GetAppAnalyticsParameterArray(
    const EventData& gameEvent) {
  std::vector<analytics::AppAnalyticsClient::Parameter> entries;
  for (const auto& entry : gameEvent.eventParamters) {
    // The kind is found by trying each type in turn. Ints widen to 64 bits and floats to double,
    // so the client sees only integers, doubles and strings.
    const EventData::EventParamter* p = &EventData::Present(entry);
    if (const auto* i = dynamic_cast<const EventData::IntEventParamter*>(p)) {
      entries.push_back({p->Key, static_cast<std::int64_t>(i->Value)});
    } else if (const auto* l = dynamic_cast<const EventData::LongEventParamter*>(p)) {
      entries.push_back({p->Key, l->Value});
    } else if (const auto* f = dynamic_cast<const EventData::FloatEventParamter*>(p)) {
      entries.push_back({p->Key, static_cast<double>(f->Value)});
    } else if (const auto* d = dynamic_cast<const EventData::DecimalEventParamter*>(p)) {
      entries.push_back({p->Key, d->Value.ToDouble()});
    } else if (const auto* s = dynamic_cast<const EventData::StringEventParamter*>(p)) {
      entries.push_back({p->Key, s->Value});
    } else {
      CrashReporter::RecordException("Invalid Parameter cast for app analytics");
    }
  }
  return entries;
}

}  // namespace nibblewick
