// PopIn.cpp
#include "ui/PopIn.h"

#include "engine/Engine.h"
#include "engine/flow/Tween.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

// Shrinks the transform to fromScale on enabling and tweens it up to 1 with a slight overshoot.
void PopIn::OnEnable() {
  transform().SetLocalScale({fromScale, fromScale, fromScale});
  engine().Tweens().Scale(transform(), {1, 1, 1}, seconds).SetEase(engine::Ease::OutBack).SetIgnoreTimeScale(true);
}

void PopIn::OnDisable() {
  // Killed first, or the running tween could overwrite the full scale set next.
  engine().Tweens().KillTweensOf(transform());
  transform().SetLocalScale({1, 1, 1});
}

}  // namespace nibblewick
