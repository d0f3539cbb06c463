// TextChangeEffectForText.h: replaces the content of a set of UI texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "effects/EffectOnObjects.h"
#include "engine/ui/Text.h"

namespace nibblewick::StateChangeSystemUtility {

struct TextChangeEffectForText : EffectOnObjects<engine::Text> {
  TextChangeEffectForText() = default;
  TextChangeEffectForText(std::string value, std::vector<engine::Ref<engine::Text>> objs)
      : EffectOnObjects(std::move(objs)), text(std::move(value)) {}

  std::string text;

 protected:
  void Apply(engine::Text& target) override { target.SetText(text); }
};

}  // namespace nibblewick::StateChangeSystemUtility
