// VibrationManager.cpp: the single instance and one haptics trigger per pattern.
#include "ui/VibrationManager.h"

#include "engine/Engine.h"
#include "ui/UiState.h"

namespace nibblewick {
namespace {

// Offers one trigger method per haptic pattern, all passing through Trigger to the engine's
// haptics facility. The shared instance lives in the run's UI state, so it belongs to the current
// run and is not a process-wide static. Awake prepares the facility before a trigger is used, and
// OnDisable releases it.
engine::Ref<VibrationManager>& InstanceRef() { return CurrentUi::Get().vibration; }

}  // namespace

VibrationManager* VibrationManager::Instance() { return InstanceRef().Get(); }

void VibrationManager::Awake() {
  // A later manager leaves a living first one in place, but takes over if that one has been
  // destroyed, since its Ref then reads empty.
  if (!InstanceRef()) InstanceRef() = engine::Ref<VibrationManager>(this);
  engine().GetHaptics().Init();
}

void VibrationManager::OnDisable() { engine().GetHaptics().Release(); }

void VibrationManager::Trigger(engine::HapticPattern pattern) { engine().GetHaptics().Play(pattern); }

void VibrationManager::TriggerDefault() { Trigger(engine::HapticPattern::Default); }
void VibrationManager::TriggerVibrate() { Trigger(engine::HapticPattern::Vibrate); }
void VibrationManager::TriggerSelection() { Trigger(engine::HapticPattern::Selection); }
void VibrationManager::TriggerSuccess() { Trigger(engine::HapticPattern::Success); }
void VibrationManager::TriggerWarning() { Trigger(engine::HapticPattern::Warning); }
void VibrationManager::TriggerFailure() { Trigger(engine::HapticPattern::Failure); }
void VibrationManager::TriggerLightImpact() { Trigger(engine::HapticPattern::LightImpact); }
void VibrationManager::TriggerMediumImpact() { Trigger(engine::HapticPattern::MediumImpact); }
void VibrationManager::TriggerHeavyImpact() { Trigger(engine::HapticPattern::HeavyImpact); }

}  // namespace nibblewick
