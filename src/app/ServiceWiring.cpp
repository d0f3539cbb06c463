// ServiceWiring.cpp
#include "app/ServiceWiring.h"

#include "BuildInfo.h"

#include <fmt/format.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/services/AnalyticsServices.h"
#include "analytics/services/CrashReportFolder.h"
#include "analytics/services/SocialAndAppAnalytics.h"
#include "app/InstallId.h"
#include "app/OperatorSettings.h"
#include "app/PlatformServices.h"
#include "config/ServicePlatform.h"
#include "config/participants/RemoteConfigParticipants.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/diagnostics/TestMode.h"

namespace nibblewick::app {
namespace {

// The install id becomes the targeting key here and the distinct id in AnalyticsSettings, so both
// services know an install by the same id.
ServicePlatformSettings PlatformSettings(const Options& options, const OperatorSettings& settings,
                                         const std::string& installId) {
  ServicePlatformSettings platform;
  platform.projectId = settings.projectId;
  platform.dataDir = options.dataDir;
  platform.platformWaitSeconds = settings.platformWaitSeconds;
  platform.remoteConfig.url = settings.remoteConfigUrl;
  platform.remoteConfig.timeoutSeconds = settings.remoteConfigTimeoutSeconds;
  platform.remoteConfig.apiKey = settings.remoteConfigApiKey;
  platform.remoteConfig.targetingKey = installId;
  return platform;
}

// Only the exact word "ndjson" selects that format; any other text, an empty one included, gives
// the PostHog batch format.
analytics::UploaderSettings Upload(const AnalyticsDestination& destination) {
  analytics::UploaderSettings upload;
  upload.endpoint = destination.endpoint;
  upload.apiKey = destination.apiKey;
  upload.format =
      destination.format == "ndjson" ? analytics::CollectorFormat::Ndjson : analytics::CollectorFormat::PosthogBatch;
  return upload;
}

// The app and social destinations are converted separately, so they can differ in endpoint, key
// and format.
analytics::AnalyticsServiceSettings AnalyticsSettings(const Options& options, const OperatorSettings& settings,
                                                      const std::string& installId) {
  analytics::AnalyticsServiceSettings analyticsSettings;
  analyticsSettings.dataDir = options.dataDir;
  analyticsSettings.distinctId = installId;
  analyticsSettings.upload = Upload(settings.appAnalytics);
  analyticsSettings.socialUpload = Upload(settings.socialAnalytics);
  return analyticsSettings;
}

}  // namespace

// Settings are read in full before anything global is changed, so a refused settings file returns
// false with no service installed. Without a settings path, the defaults of OperatorSettings are
// used.
bool InstallServices(const Options& options) {
  OperatorSettings settings;
  if (!options.settingsPath.empty()) {
    try {
      settings = LoadOperatorSettings(options.settingsPath);
    } catch (const engine::FormatError& e) {
      fmt::print(stderr, "nibblewick: {}\n", e.what());
      return false;
    }
  }
  // Unknown keys and refused values only lead to warnings; the run goes on.
  for (const std::string& key : settings.unknownKeys) {
    engine::Log::Warning(fmt::format("settings: unknown key {} is ignored", key));
  }
  for (const std::string& line : settings.refusedValues) engine::Log::Warning("settings: " + line);
  // An optional: when the settings don't mention test mode, the engine's current value stays.
  if (settings.testMode) engine::TestMode() = *settings.testMode;
  config::RegisterRemoteConfigParticipants();
  OfflineEarnings::Settings() = settings.offlineEarnings;

  analytics::CrashReportFolder::Install(options.dataDir, NIBBLEWICK_VERSION);
  const std::string installId = LoadOrCreateInstallId(options.dataDir);
  auto platform = std::make_unique<ServicePlatform>(PlatformSettings(options, settings, installId), MakeHttpClient());
  // Fetched before the move below, which leaves the local pointer empty. The analytics services
  // get this raw pointer and don't own the client, so it must stay alive as long as they use it.
  engine::HttpClient* http = platform->Http();
  ServicePlatform::Install(std::move(platform));
  analytics::AnalyticsServices::Install(
      std::make_unique<analytics::AnalyticsServices>(AnalyticsSettings(options, settings, installId), http));
  return true;
}

// Searched in every loaded scene: a kept-alive object has already moved to the persistent scene
// when its scene reports being loaded.
void AttachAnalyticsBackend(engine::Engine& engine) {
  // The handler holds the engine by reference and runs at each later scene load, so the engine
  // must outlive the subscription.
  engine.Scenes().sceneLoaded.Add([&engine](engine::Scene&) {
    for (AnalyticsManager* manager : engine.FindObjectsOfType<AnalyticsManager>(true)) {
      // The search covers the managers the engine finds, not just those of the new scene, so one
      // that got its backend at an earlier load turns up again. Skipping it keeps a manager from
      // getting a second backend.
      if (!manager->gameObject().GetComponentsInChildren<SocialAndAppAnalytics>(true).empty()) continue;
      manager->gameObject().CreateChild("SocialAndAppAnalytics").AddComponent<SocialAndAppAnalytics>();
    }
  });
}

// Works on the instances InstallServices put in place, so it belongs after a successful call of
// that function.
void PollServices() {
  ServicePlatform::Current().Poll();
  analytics::AnalyticsServices::Current().Poll();
}

}  // namespace nibblewick::app
