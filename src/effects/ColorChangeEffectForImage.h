// ColorChangeEffectForImage.h: recolours a set of UI images.
#pragma once

#include <utility>
#include <vector>

#include "effects/EffectOnObjects.h"
#include "engine/ui/Image.h"

namespace nibblewick::StateChangeSystemUtility {

// Gives a set of images one colour. The inherited Execute walks the weak references and calls
// Apply on each image that still exists, so a destroyed one does not stop the rest.
struct ColorChangeEffectForImage : EffectOnObjects<engine::Image> {
  ColorChangeEffectForImage() = default;
  ColorChangeEffectForImage(engine::Color value, std::vector<engine::Ref<engine::Image>> objs)
      : EffectOnObjects(std::move(objs)), colorValue(value) {}

  engine::Color colorValue;

 protected:
  void Apply(engine::Image& target) override { target.SetColor(colorValue); }
};

}  // namespace nibblewick::StateChangeSystemUtility
