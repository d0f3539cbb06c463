// RepeatMove.h: scrolls a UI element horizontally from -4 to +4 of its (scaled) widths at
// 510 x timeScale canvas units per second of the game clock, whatever its width, then jumps
// back. Update phase; the vertical position is kept.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {

class RepeatMove : public engine::Component {
 public:
  RepeatMove() = default;
  RepeatMove(const RepeatMove& other) : Component(other), scale(other.scale), timeScale(other.timeScale) {}

  float scale = 1;
  float timeScale = 1;
  // Computed at the first start.
  float timeRate = 0;  // sweeps per second at timeScale 1
  engine::Ref<engine::RectTransform> rectTransform;
  float width = 0;  // the element's width in its own units, times scale

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace nibblewick
