// FxManager.cpp: the feedback switches turned into music, sounds and vibrations.
#include "ui/FxManager.h"

#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "ui/UiState.h"

namespace nibblewick {
namespace {

// Turns the stored music, sound and haptic switches into feedback. Start subscribes to them and
// gets their present values at once: music plays or stops the track, while the other two overwrite
// flags kept in the current UI state. Sound effects pass through PlayFromStart and vibrations
// through PlayHaptic, which read those flags at the moment of the call, so turning sound off here
// blocks the next effect and does not stop one already sounding.
void PlayFromStart(const engine::Ref<engine::AudioSource>& source) {
  if (!FxManager::isSoundOn()) return;
  if (auto* s = source.Get()) s->Play();
}

}  // namespace

// Returns a reference into the UI state, so the listener in Start can assign the switch through
// it.
bool& FxManager::isSoundOn() { return CurrentUi::Get().soundOn; }

bool& FxManager::isHaptic() { return CurrentUi::Get().haptic; }

GameFeedback* FxManager::Find(const engine::Engine& engine) {
  if (GameManager* manager = GameManager::Instance()) return manager->fxManager.Get();
  return engine.FindObjectOfType<FxManager>();
}

void FxManager::PlayBtnClickedSound() { PlayFromStart(buttonSound); }
void FxManager::PlayAchivementSound() { PlayFromStart(achivementSound); }
void FxManager::PlayCoinSound() { PlayFromStart(coinSound); }

void FxManager::PlayHapticLite() { PlayHaptic(engine::HapticPattern::LightImpact); }
void FxManager::PlayHapticMedium() { PlayHaptic(engine::HapticPattern::MediumImpact); }
void FxManager::PlayHapticHeavy() { PlayHaptic(engine::HapticPattern::HeavyImpact); }

void FxManager::PlayHaptic(engine::HapticPattern pattern) {
  if (isHaptic()) engine().GetHaptics().Play(pattern);
}

void FxManager::OnBGMusicStateChange(bool value) {
  auto* music = backgroundMusic.Get();
  if (music == nullptr) return;
  if (value) {
    music->Play();
  } else {
    music->Stop();
  }
}

void FxManager::Start() {
  const engine::Ref<FxManager> self(this);
  musicToken_ = StaticData::musicPreferance().AddListnerAndReceiveInstantValue([self](bool on) {
    // The Ref is tested first, so a delivery after this component is gone does nothing.
    if (self) self->OnBGMusicStateChange(on);
  });
  // Captures nothing, because the flag belongs to the UI state and not to this component.
  soundToken_ = StaticData::soundPreferance().AddListnerAndReceiveInstantValue([](bool on) { isSoundOn() = on; });
  hapticToken_ = StaticData::hapticPreferance().AddListnerAndReceiveInstantValue([](bool on) { isHaptic() = on; });
}

void FxManager::OnDestroy() {
  StaticData::musicPreferance().RemoveListner(musicToken_);
  StaticData::soundPreferance().RemoveListner(soundToken_);
  StaticData::hapticPreferance().RemoveListner(hapticToken_);
}

}  // namespace nibblewick
