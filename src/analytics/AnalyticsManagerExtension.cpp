// AnalyticsManagerExtension.cpp: event names and parameter keys of the shortcuts.
#include "analytics/AnalyticsManagerExtension.h"

#include "analytics/AnalyticsManager.h"

namespace nibblewick {
namespace {

// Turns a few fixed advertising and currency moments into queued analytics events. The shortcuts
// with a placement go through LogOne, which wraps one key and value in a map and passes it to
// AnalyticsManager::LogCustomEvent; the banner event has no parameter and goes there directly. No
// state is kept here.
void LogOne(const std::string& eventName, const std::string& key, const std::string& val) {
  // The inner braces are one pair and the outer ones the map, which selects the map overload.
  AnalyticsManager::LogCustomEvent(eventName, {{key, val}});
}

}  // namespace

void AnalyticsManagerExtension::TriggerEventForBannerAd() { AnalyticsManager::LogCustomEvent("ad_banner_shown"); }

void AnalyticsManagerExtension::TriggerEventForRewardVideo(const std::string& placement) {
  LogOne("ad_rewarded_shown", "placement", placement);
}

void AnalyticsManagerExtension::TriggerEventForFullScreenAd(const std::string& placement) {
  LogOne("ad_interstitial_shown", "placement", placement);
}

void AnalyticsManagerExtension::TriggerEventForFullScreenAdAfterClosed(const std::string& placement) {
  LogOne("ad_interstitial_closed", "placement", placement);
}

// The placement goes under "sink" for spending and under "source" for gains, not under "placement"
// as for the ads.
void AnalyticsManagerExtension::TriggerEventForDiamondsSpent(const std::string& placement) {
  LogOne("diamonds_spent", "sink", placement);
}

void AnalyticsManagerExtension::TriggerEventForDiamondsGained(const std::string& placement) {
  LogOne("diamond_gained", "source", placement);
}

void AnalyticsManagerExtension::TriggerEventCustom(const std::string& eventName, const std::string& key,
                                                   const std::string& val) {
  LogOne(eventName, key, val);
}

}  // namespace nibblewick
