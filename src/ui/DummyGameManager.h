// DummyGameManager.h: lets a mini-game scene run on its own during development: when it
// starts it loads the scene's game logic and its level, with no game manager, no data bound,
// no frames forwarded and no events wired.
#pragma once

#include "core/BaseGameLogic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class DummyGameManager : public engine::Component {
 public:
  engine::Ref<BaseGameLogic> gameLogic;  // set in the scene

 protected:
  void Start() override;
};

}  // namespace nibblewick
