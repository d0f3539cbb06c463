// AnalyticsServices.h: the analytics side of the service platform: the app-analytics client,
// the social SDK's app-event logger, the game-analytics SDK, their outboxes in analytics/ and
// the uploaders that ship them. The app installs one from the operator settings; without one,
// events are kept in memory and shipped nowhere. Poll() runs once per frame on the main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/services/AnalyticsClients.h"
#include "analytics/services/AnalyticsUploader.h"
#include "analytics/services/EventOutbox.h"
#include "engine/context/RunSlot.h"
#include "engine/devices/HttpClient.h"

namespace nibblewick::analytics {

struct AnalyticsServiceSettings {
  std::filesystem::path dataDir;  // outboxes and the event record go to dataDir/analytics; empty: memory only
  std::string distinctId;         // the install id
  UploaderSettings upload;        // the app-analytics client's destination; an empty endpoint ships nothing
  // The social SDK's destination. It is a collector of its own: the social SDK logs a copy of
  // every event the app-analytics client logs, so one collector for both would count each twice.
  UploaderSettings socialUpload;
  OutboxLimits limits;
};

// The game-analytics SDK: it is only started.
class GameMetricsSdk {
 public:
  void Initialize();
  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

class AnalyticsServices {
 public:
  // http is not owned (the service platform's) and may be null.
  AnalyticsServices(AnalyticsServiceSettings settings, engine::HttpClient* http, const UnixClock& unixNow = {},
                    const AnalyticsUploader::Clock& steadyNow = {});

  static void Install(std::unique_ptr<AnalyticsServices> services);
  static AnalyticsServices& Current();

  AppAnalyticsClient& AppAnalytics() { return app_; }
  SocialAppEventLogger& Social() { return social_; }
  GameMetricsSdk& GameMetrics() { return gameMetrics_; }
  EventOutbox& AppOutbox() { return appOutbox_; }
  EventOutbox& SocialOutbox() { return socialOutbox_; }
  AnalyticsUploader& AppUploader() { return appUploader_; }
  AnalyticsUploader& SocialUploader() { return socialUploader_; }

  void Poll();

 private:
  AnalyticsServiceSettings settings_;
  EventOutbox appOutbox_;
  EventOutbox socialOutbox_;
  AppAnalyticsClient app_;
  SocialAppEventLogger social_;
  GameMetricsSdk gameMetrics_;
  AnalyticsUploader appUploader_;
  AnalyticsUploader socialUploader_;
};

// The services of the run whose game context is bound; null until installed or first used.
using CurrentAnalyticsServices = engine::RunSlot<std::unique_ptr<AnalyticsServices>>;

}  // namespace nibblewick::analytics
