// AnalyticsManagerExtension.h: shortcuts that build and enqueue the standard advertising and
// premium-currency events.
#pragma once

#include <string>

namespace nibblewick {

// Builds one event per call, with at most one string parameter, and puts it on AnalyticsManager's
// queue, so a call returns without waiting for a backend. The class is stateless and cannot be
// instantiated.
class AnalyticsManagerExtension {
 public:
  AnalyticsManagerExtension() = delete;

  static void TriggerEventForBannerAd();
  static void TriggerEventForRewardVideo(const std::string& placement);
  static void TriggerEventForFullScreenAd(const std::string& placement);
  static void TriggerEventForFullScreenAdAfterClosed(const std::string& placement);
  static void TriggerEventForDiamondsSpent(const std::string& placement);
  static void TriggerEventForDiamondsGained(const std::string& placement);
  // For events without a shortcut of their own.
  static void TriggerEventCustom(const std::string& eventName, const std::string& key, const std::string& val);
};

}  // namespace nibblewick
