// VibrationManager.h: thin component over the haptics facility, one trigger per pattern, for
// binding to controls; the triggers ignore the vibration switch. The first one is Instance.
#pragma once

#include "engine/devices/Haptics.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class VibrationManager : public engine::Component {
 public:
  // The first one created; null once it is destroyed.
  static VibrationManager* Instance();

  void TriggerDefault();
  void TriggerVibrate();
  void TriggerSelection();
  void TriggerSuccess();
  void TriggerWarning();
  void TriggerFailure();
  void TriggerLightImpact();
  void TriggerMediumImpact();
  void TriggerHeavyImpact();

 protected:
  // Creation: becomes Instance if there is none and prepares the haptics facility.
  void Awake() override;
  // Releases the facility's platform part.
  void OnDisable() override;

 private:
  void Trigger(engine::HapticPattern pattern);
};

}  // namespace nibblewick
