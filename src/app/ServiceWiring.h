// ServiceWiring.h: reads the operator settings and installs the hosted-service clients they
// name (remote configuration over libcurl) before the first scene loads.
#pragma once

#include "app/CommandLine.h"

namespace nibblewick::app {

// False after printing one error line when the settings file is unusable.
bool InstallServices(const Options& options);

}  // namespace nibblewick::app
