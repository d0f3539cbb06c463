// AutoplayBot.h: a player made of code for headless runs, demos and tests. Twice a second it
// taps, through the real pointer input, the next-level button when the level is complete or
// else the cheapest upgrade button it can afford (during the tutorial that is the only one).
// A component kept with the game scene's objects.
#pragma once

#include "engine/Component.h"

namespace nibblewick {

class GameBtn;

class AutoplayBot : public engine::Component {
 public:
  static constexpr float kThinkSeconds = 0.5f;  // game time between two taps

  int Taps() const { return taps_; }

 protected:
  void Start() override;

 private:
  void Think();
  GameBtn* CheapestAffordable() const;
  void Tap(const engine::Component& widget);

  int taps_ = 0;
};

}  // namespace nibblewick
