// AutoplayBot.h: a player made of code for headless runs, demos and tests. Twice a second it
// taps, through the real pointer input, the next-level button when the level is complete or
// else the cheapest upgrade button it can afford (during the tutorial that is the only one).
// Every few seconds it also taps a world tap target on screen (a fly), as a player would.
// A component kept with the game scene's objects.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class GameBtn;
class UIHandler;

class AutoplayBot : public engine::Component {
 public:
  static constexpr float kThinkSeconds = 0.5f;  // game time between two taps
  static constexpr int kThinksPerWorldTap = 6;  // one world tap every 3 s of game time

  engine::Ref<UIHandler> screens;  // the game scene's screens, set with the bot; not owned

  int Taps() const { return taps_; }
  int WorldTaps() const { return worldTaps_; }
  // The upgrade button the bot would tap now; null when none is affordable.
  GameBtn* CheapestAffordable() const;

 protected:
  void Start() override;

 private:
  void Think();
  void Tap(const engine::Component& widget);
  // Taps the first tappable world target in view and clear of the UI, if there is one.
  void TapWorldTarget();

  int taps_ = 0;
  int worldTaps_ = 0;
  int thinks_ = 0;
};

}  // namespace nibblewick
