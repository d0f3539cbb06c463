// DonotDestroy.h: keeps its object (a root, with its children) alive across scene loads; the game
// scene's long-lived objects (manager, UI handler with its screens) carry it.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick {

class DonotDestroy : public engine::Component {
 protected:
  // Creation: moves the object into the persistent scene.
  void Awake() override;
};

}  // namespace nibblewick
