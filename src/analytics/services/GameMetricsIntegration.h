// GameMetricsIntegration.h: starts the game-analytics SDK when it first starts; nothing else.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick {

class GameMetricsIntegration : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace nibblewick
