// WorldUIButton.h: a tap target on an object in the 3D world. The object's collider is what the
// pointer hits; switching the target off disables that collider, so it cannot be tapped.
#pragma once

#include "engine/flow/Event.h"
#include "engine/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace nibblewick::WorldUI {

class WorldUIButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  WorldUIButton() = default;
  WorldUIButton(const WorldUIButton&) = default;

  // Raised when a pointer goes down and up on the collider; listeners added by code or scene.
  engine::Event<> onClick;

  // The enabled flag of the collider on this object; false without a collider.
  bool Intractable() const;
  void SetIntractable(bool intractable);

  void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace nibblewick::WorldUI
