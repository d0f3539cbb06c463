// GameBtn.h: an upgrade button with its icon, purchase particles spot and running shake.
#pragma once

#include "engine/flow/Routine.h"
#include "engine/ui/Image.h"
#include "ui/GameplayBaseButton.h"

namespace nibblewick {

class GameBtn : public GameplayBaseButton {
 public:
  engine::Ref<engine::Image> gameImage;                   // the extra button's icon
  engine::Ref<engine::RectTransform> cashParticleEffect;  // where purchase particles appear
  engine::RoutineHandle buttonShake;                      // the running shake; not running when idle
};

}  // namespace nibblewick
