// TrackingConsentManager.cpp
#include "analytics/TrackingConsentManager.h"

namespace nibblewick {
namespace {

// Holds a non-owning pointer to the latest manager in one static slot, filled by Awake and emptied
// by OnDestroy.
TrackingConsentManager*& Last() {
  static TrackingConsentManager* last = nullptr;
  return last;
}

}  // namespace

TrackingConsentResult TrackingConsentManager::result;

TrackingConsentManager* TrackingConsentManager::Instance() { return Last(); }

void TrackingConsentManager::Awake() { Last() = this; }

void TrackingConsentManager::OnDestroy() {
  // A newer manager may already hold the slot and must keep it.
  if (Last() == this) Last() = nullptr;
}

}  // namespace nibblewick
