// ServiceWiring.h: reads the operator settings and installs the hosted-service clients they
// name (remote configuration and analytics over libcurl, crash reports) before the first scene
// loads.
#pragma once

#include "app/CommandLine.h"

namespace nibblewick::engine {
class Engine;
}

namespace nibblewick::app {

// False after printing one error line when the settings file is unusable.
bool InstallServices(const Options& options);
// The analytics backend (SocialAndAppAnalytics) goes under every analytics manager of a scene
// as it loads, before the manager starts and registers its backends.
void AttachAnalyticsBackend(engine::Engine& engine);
// The hosted-service clients move their network transfers on; once per frame.
void PollServices();

}  // namespace nibblewick::app
