// GameFeedback.h: the sound and haptic feedback that the game flow and the mini-games ask for,
// behind the player's switches: the manager's shared sounds, the haptic strengths, and whether
// sound effects are allowed at all. The UI layer's feedback manager implements it; the manager
// hands it to each logic it binds. A component of the game scene.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick {

class GameFeedback : public engine::Component {
 public:
  // Sound effects are allowed: every sound of a mini-game checks it before it plays.
  virtual bool IsSoundOn() const = 0;
  // Each plays nothing while its switch is off.
  virtual void PlayBtnClickedSound() = 0;
  virtual void PlayAchivementSound() = 0;
  virtual void PlayCoinSound() = 0;
  virtual void PlayHapticLite() = 0;
  virtual void PlayHapticMedium() = 0;
  virtual void PlayHapticHeavy() = 0;

 protected:
  GameFeedback() = default;
  GameFeedback(const GameFeedback&) = default;
};

}  // namespace nibblewick
