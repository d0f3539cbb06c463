// GameContext.h: every piece of one run's game and service state: the store, the game data and
// the game manager, the analytics queue and services, the service platform with its remote
// config and start-up readiness, the screens' switches and popups, the touch counters. Owned beside the run's
// engine::Engine (which points back to it); two contexts share nothing, so runs can be played
// one after another or side by side on threads in one process. The static entry points the game
// calls (DataManager::GetInt, GameManager::Instance(), AnalyticsManager::LogEvent...) reach the
// context bound on the calling thread by a Scope. Header only: holding the screens' state
// links no screen, so the game flow's own tests can make one.
#pragma once

#include <memory>

#include "analytics/AnalyticsState.h"
#include "analytics/services/AnalyticsServices.h"
#include "config/PlatformReadiness.h"
#include "config/ServicePlatform.h"
#include "core/CoreState.h"
#include "input/TouchCounts.h"
#include "persistence/StoreState.h"
#include "ui/UiState.h"

namespace nibblewick {

class GameContext {
 public:
  GameContext() = default;
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // Binds the context on the calling thread for the scope's life: the static entry points use
  // it there. Scopes nest (the inner one wins) and must end on the thread they began on.
  class Scope {
   public:
    explicit Scope(GameContext& context)
        : store_(context.store),
          readiness_(context.readiness),
          platform_(context.platform),
          services_(context.services),
          core_(context.core),
          analytics_(context.analytics),
          ui_(context.ui),
          touches_(context.touches) {}

   private:
    engine::RunSlot<StoreState>::Binding store_;
    engine::RunSlot<PlatformReadiness>::Binding readiness_;
    engine::RunSlot<std::unique_ptr<ServicePlatform>>::Binding platform_;
    engine::RunSlot<std::unique_ptr<analytics::AnalyticsServices>>::Binding services_;
    engine::RunSlot<CoreState>::Binding core_;
    engine::RunSlot<AnalyticsState>::Binding analytics_;
    engine::RunSlot<UiState>::Binding ui_;
    engine::RunSlot<TouchCounts>::Binding touches_;
  };

  // Declared in the order of need: each member may rely on the ones above it while it ends.
  StoreState store;
  PlatformReadiness readiness;                             // written by the platform's dependency check until it ends
  std::unique_ptr<ServicePlatform> platform;               // null until installed or first used
  std::unique_ptr<analytics::AnalyticsServices> services;  // uses platform's HTTP client
  CoreState core;
  AnalyticsState analytics;
  UiState ui;
  TouchCounts touches;
};

}  // namespace nibblewick
