// TrackingConsentManager.cpp
#include "analytics/TrackingConsentManager.h"

#include "analytics/AnalyticsState.h"

namespace nibblewick {
namespace {

// Tracks the current run's manager awoken last: Awake sets the pointer, OnDestroy clears it.
TrackingConsentManager*& Last() { return CurrentAnalytics::Get().consent; }

}  // namespace

TrackingConsentResult TrackingConsentManager::result;

TrackingConsentManager* TrackingConsentManager::Instance() { return Last(); }

void TrackingConsentManager::Awake() { Last() = this; }

void TrackingConsentManager::OnDestroy() {
  // An older manager destroyed after a newer one awoke must leave the newer one's pointer alone.
  if (Last() == this) Last() = nullptr;
}

}  // namespace nibblewick
