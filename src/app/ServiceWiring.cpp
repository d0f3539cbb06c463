// ServiceWiring.cpp
#include "app/ServiceWiring.h"

#include <fmt/format.h>

#include "app/InstallId.h"
#include "app/OperatorSettings.h"
#include "config/ServicePlatform.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/TestMode.h"
#include "platform/CurlHttpClient.h"

namespace nibblewick::app {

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
  for (const std::string& key : settings.unknownKeys) {
    engine::Log::Warning(fmt::format("settings: unknown key {} is ignored", key));
  }
  if (settings.testMode) engine::TestMode() = *settings.testMode;

  ServicePlatformSettings platform;
  platform.projectId = settings.projectId;
  platform.dataDir = options.dataDir;
  platform.platformWaitSeconds = settings.platformWaitSeconds;
  platform.remoteConfig.url = settings.remoteConfigUrl;
  platform.remoteConfig.timeoutSeconds = settings.remoteConfigTimeoutSeconds;
  platform.remoteConfig.apiKey = settings.remoteConfigApiKey;
  platform.remoteConfig.targetingKey = LoadOrCreateInstallId(options.dataDir);
  ServicePlatform::Install(std::make_unique<ServicePlatform>(platform, std::make_unique<platform::CurlHttpClient>()));
  return true;
}

}  // namespace nibblewick::app
