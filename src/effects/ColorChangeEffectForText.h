// ColorChangeEffectForText.h: recolours a set of UI texts.
#pragma once

#include <utility>
#include <vector>

#include "effects/EffectOnObjects.h"
#include "engine/ui/Text.h"

namespace nibblewick::StateChangeSystemUtility {

// Gives a set of texts one colour. Execute comes from the base, which passes just the texts that
// still exist to Apply; with an empty set it does nothing.
struct ColorChangeEffectForText : EffectOnObjects<engine::Text> {
  ColorChangeEffectForText() = default;
  ColorChangeEffectForText(engine::Color value, std::vector<engine::Ref<engine::Text>> objs)
      : EffectOnObjects(std::move(objs)), colorValue(value) {}

  engine::Color colorValue;

 protected:
  void Apply(engine::Text& target) override { target.SetColor(colorValue); }
};

}  // namespace nibblewick::StateChangeSystemUtility
