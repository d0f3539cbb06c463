// FxManager.h: sound and haptic feedback of the whole game: background music, the shared
// click, achievement and coin sounds, three haptic strengths, and the two global switches
// that every sound and haptic call checks. The GameFeedback of the game flow and the
// mini-games. A component of the game scene.
#pragma once

#include "core/GameFeedback.h"
#include "engine/audio/AudioSource.h"
#include "engine/devices/Haptics.h"
#include "engine/flow/Event.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class FxManager : public GameFeedback {
 public:
  // Sound effects and vibration allowed; false until the first FxManager starts, then equal
  // to the stored switches.
  static bool& isSoundOn();
  static bool& isHaptic();

  // The game manager's feedback; without a manager, the first feedback manager in the loaded
  // scenes. Null when there is none.
  static GameFeedback* Find(const engine::Engine& engine);

  engine::Ref<engine::AudioSource> backgroundMusic;
  engine::Ref<engine::AudioSource> buttonSound;
  engine::Ref<engine::AudioSource> achivementSound;
  engine::Ref<engine::AudioSource> coinSound;

  bool IsSoundOn() const override { return isSoundOn(); }
  void PlayBtnClickedSound() override;
  void PlayAchivementSound() override;
  void PlayCoinSound() override;
  void PlayHapticLite() override;
  void PlayHapticMedium() override;
  void PlayHapticHeavy() override;
  // Listener of the music switch: plays the music from its start when on, stops it when off.
  void OnBGMusicStateChange(bool value);

 protected:
  // Subscribes to the three switches with immediate delivery of their values.
  void Start() override;
  // Unsubscribes: the switches outlive every scene.
  void OnDestroy() override;

 private:
  void PlayHaptic(engine::HapticPattern pattern);

  engine::ListenerToken musicToken_ = 0, soundToken_ = 0, hapticToken_ = 0;
};

}  // namespace nibblewick
