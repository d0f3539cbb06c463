// PopIn.h: a panel that pops in each time it is shown: it starts a little small and springs to
// its full size, in real time (the game may be paused under it). A component of the panel's
// card; a panel hidden mid-pop comes back at full size next time.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick {

class PopIn : public engine::PassiveComponent {
 public:
  PopIn() = default;
  PopIn(const PopIn&) = default;

  float fromScale = 0.85f;
  float seconds = 0.2f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace nibblewick
