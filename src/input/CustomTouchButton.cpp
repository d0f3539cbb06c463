// CustomTouchButton.cpp
#include "input/CustomTouchButton.h"

#include "engine/Engine.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick {

// Press and release raise their events at once, while Update reports the movement in between. The
// press stores its position, and every hold report measures from there and then moves it on, so
// the deltas chain without gaps.
void CustomTouchButton::OnPointerDown(const engine::PointerEventData& eventData) {
  isHold = true;
  m_touchDownData = eventData.position;
  onTouchDown.Raise({eventData.position, eventData.delta});
}

void CustomTouchButton::OnPointerUp(const engine::PointerEventData& eventData) {
  isHold = false;
  onTouchUp.Raise({eventData.position, eventData.delta});
}

void CustomTouchButton::Update() {
  // Without a hold listener m_touchDownData stays put, so the next report covers the skipped
  // movement too.
  if (!isHold || onTouchHold.IsEmpty()) return;
  holdData.position = engine().Pointers().PrimaryPosition();
  holdData.delta = holdData.position - m_touchDownData;
  onTouchHold.Raise(holdData);
  m_touchDownData = holdData.position;
}

}  // namespace nibblewick
