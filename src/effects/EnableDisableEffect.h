// EnableDisableEffect.h: switches a set of objects on (enableValue true) or off.
#pragma once

#include <utility>
#include <vector>

#include "effects/EffectOnObjects.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::StateChangeSystemUtility {

struct EnableDisableEffect : EffectOnObjects<engine::GameObject> {
  EnableDisableEffect() = default;
  EnableDisableEffect(bool value, std::vector<engine::Ref<engine::GameObject>> objs)
      : EffectOnObjects(std::move(objs)), enableValue(value) {}

  bool enableValue = true;

 protected:
  void Apply(engine::GameObject& target) override { target.SetActive(enableValue); }
};

}  // namespace nibblewick::StateChangeSystemUtility
