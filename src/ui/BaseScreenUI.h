// BaseScreenUI.h: base of the game scene's screens (gameplay, loading overlay, settings).
// Screens are components on their panel's object, owned by the game scene.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class UIHandler;

class BaseScreenUI : public engine::Component {
 public:
  // Set by the UI handler when it first starts.
  engine::Ref<UIHandler> uIHandler;

  // Shows the screen (activates its object).
  virtual void Display() { gameObject().SetActive(true); }
  // Hides the screen (deactivates its object).
  virtual void Hide() { gameObject().SetActive(false); }

 protected:
  BaseScreenUI() = default;
  BaseScreenUI(const BaseScreenUI&) = default;
};

}  // namespace nibblewick
