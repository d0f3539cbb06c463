// AnalyticsState.h: one run's analytics: the event queue waiting for delivery, the registered
// backends, and the tracking-consent component.
#pragma once

#include <deque>
#include <vector>

#include "analytics/EventData.h"
#include "analytics/IAnalyticsService.h"
#include "engine/context/RunSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class TrackingConsentManager;

struct AnalyticsState {
  // A registered backend and a weak handle on the component that carries it, so a destroyed
  // backend is skipped rather than called.
  struct Service {
    engine::Ref<engine::Component> owner;
    IAnalyticsService* service = nullptr;  // owned by owner's object
    bool IsAlive() const { return owner.IsAlive(); }
  };

  std::deque<EventData> eventDatas;           // waiting for delivery, oldest first
  std::vector<Service> services;              // in registration order
  bool initialized = false;                   // every registered backend reported ready
  TrackingConsentManager* consent = nullptr;  // the last one awoken; not owned
};

using CurrentAnalytics = engine::RunSlot<AnalyticsState>;

}  // namespace nibblewick
