// RepeatMove.cpp
#include "effects/RepeatMove.h"

#include <cmath>

#include "engine/Engine.h"

namespace nibblewick {

void RepeatMove::Start() {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  rectTransform = engine::Ref<engine::RectTransform>(rect);
  if (rect == nullptr) return;
  // The canvas rectangle includes this element's and its parents' scales; the width is in its own units.
  const float unit = rect->CanvasScale();
  width = (unit != 0 ? rect->CanvasRect().width / unit : 0) * scale;
  timeRate = width > 0 ? 255.0f / (4.0f * width) : 0;
}

void RepeatMove::Update() {
  engine::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) return;
  const double sweeps = engine().Time().time * timeRate * timeScale;
  const auto t = static_cast<float>(sweeps - std::floor(sweeps));
  rect->SetAnchoredPosition({engine::Lerp(-4 * width, 4 * width, t), rect->AnchoredPosition().y});
}

}  // namespace nibblewick
