// WorldUIButton.cpp
#include "input/WorldUIButton.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::WorldUI {

// Uses the collider's enabled flag as the button's only on/off state, and passes each click it
// receives on to the onClick listeners.
bool WorldUIButton::Intractable() const {
  const auto* collider = gameObject().GetComponent<engine::Collider>();
  return collider != nullptr && collider->Enabled();
}

// Without a collider the call does nothing, and Intractable stays false.
void WorldUIButton::SetIntractable(bool intractable) {
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(intractable);
}

void WorldUIButton::OnPointerClick(const engine::PointerEventData& eventData) {
  (void)eventData;
  onClick.Raise();
}

}  // namespace nibblewick::WorldUI
