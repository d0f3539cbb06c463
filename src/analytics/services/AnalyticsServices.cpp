// AnalyticsServices.cpp
#include "analytics/services/AnalyticsServices.h"

#include "engine/diagnostics/Log.h"

namespace nibblewick::analytics {
namespace {

// Wires one run's analytics clients, outboxes and uploaders together and drives them. Each client
// gets an outbox of its own, which the matching uploader drains as Poll steps it. Current creates
// an instance with default settings when none is installed.
std::unique_ptr<AnalyticsServices>& Installed() { return CurrentAnalyticsServices::Get(); }

// An empty dataDir must stay an empty path: joined, it would become the relative path
// analytics/<name> and no longer mean memory only.
std::filesystem::path InAnalytics(const std::filesystem::path& dataDir, const char* name) {
  return dataDir.empty() ? std::filesystem::path() : dataDir / "analytics" / name;
}

}  // namespace

void GameMetricsSdk::Initialize() {
  initialized_ = true;
  engine::Log::Info("game metrics: started");
}

// The initialisers read settings_ because the parameter has been moved from, and the uploaders
// keep references to the outboxes, so settings_ and both outboxes must stay declared first.
AnalyticsServices::AnalyticsServices(AnalyticsServiceSettings settings, engine::HttpClient* http,
                                     const UnixClock& unixNow, const AnalyticsUploader::Clock& steadyNow)
    : settings_(std::move(settings)),
      appOutbox_(InAnalytics(settings_.dataDir, "app-outbox.ndjson"), settings_.limits),
      socialOutbox_(InAnalytics(settings_.dataDir, "social-outbox.ndjson"), settings_.limits),
      app_(appOutbox_, InAnalytics(settings_.dataDir, "events.ndjson"), EventStamper(settings_.distinctId, unixNow)),
      social_(socialOutbox_, EventStamper(settings_.distinctId, unixNow)),
      appUploader_(http, appOutbox_, settings_.upload, steadyNow),
      socialUploader_(http, socialOutbox_, settings_.socialUpload, steadyNow) {}

void AnalyticsServices::Install(std::unique_ptr<AnalyticsServices> services) { Installed() = std::move(services); }

AnalyticsServices& AnalyticsServices::Current() {
  if (!Installed()) Installed() = std::make_unique<AnalyticsServices>(AnalyticsServiceSettings{}, nullptr);
  return *Installed();
}

void AnalyticsServices::Poll() {
  social_.Poll();
  appUploader_.Poll();
  socialUploader_.Poll();
}

}  // namespace nibblewick::analytics
