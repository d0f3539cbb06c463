// Bobbing.cpp
#include "ui/Bobbing.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {
namespace {

// Swings the element on a sine of unscaled time around the anchored position read in OnEnable;
// OnDisable restores it, so the next enable does not take a displaced place as its centre.
engine::RectTransform& Rect(engine::Component& c) { return static_cast<engine::RectTransform&>(c.transform()); }

}  // namespace

void Bobbing::OnEnable() {
  place_ = Rect(*this).AnchoredPosition();
  startTime_ = engine().Time().unscaledTime;
}

void Bobbing::OnDisable() { Rect(*this).SetAnchoredPosition(place_); }

void Bobbing::Update() {
  // With a period of 1.2, 0.3 s gives phase 0.25, the top of the swing.
  const double phase = (engine().Time().unscaledTime - startTime_) / period;
  const auto rise = static_cast<float>(std::sin(phase * 2 * engine::kPi));
  Rect(*this).SetAnchoredPosition({place_.x, place_.y + height * rise});
}

}  // namespace nibblewick
