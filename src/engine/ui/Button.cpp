// Button.cpp: when a click counts, and raising onClick.
#include "engine/ui/Button.h"

#include "engine/flow/CallbackFailure.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace nibblewick::engine {

bool Button::IsInteractableNow() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
  if (!IsInteractableNow()) return false;
  RunGuarded("click", this, [this] { onClick.Raise(); });
  return true;
}

}  // namespace nibblewick::engine
