// GameMetricsIntegration.cpp
#include "analytics/services/GameMetricsIntegration.h"

#include "analytics/services/AnalyticsServices.h"

namespace nibblewick {

// Passes the component's start on to Initialize of the current services' GameMetrics client.
void GameMetricsIntegration::Start() { analytics::AnalyticsServices::Current().GameMetrics().Initialize(); }

}  // namespace nibblewick
