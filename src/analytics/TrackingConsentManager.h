// TrackingConsentManager.h: stands where a tracking-consent prompt would run. On this platform
// it only signals, when it starts, that the game may start (onGameReadyToInit; the loading
// scene's StartGame listens).
#pragma once

#include "analytics/TrackingConsentResult.h"
#include "engine/flow/Event.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class TrackingConsentManager : public engine::Component {
 public:
  // The last manager created; null before any (and after it is destroyed).
  static TrackingConsentManager* Instance();
  static TrackingConsentResult result;  // nothing sets or reads it on this platform

  // Raised when the manager starts, and by MoveToGameInit.
  engine::Event<> onGameReadyToInit;

  void MoveToGameInit() { onGameReadyToInit.Raise(); }

 protected:
  void Awake() override;
  void Start() override { onGameReadyToInit.Raise(); }
  void OnDestroy() override;
};

}  // namespace nibblewick
