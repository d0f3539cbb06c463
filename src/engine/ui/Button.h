// Button.h: a clickable UI element. onClick is raised when a pointer goes down and up on the
// button (or Click() is called) while the button is active, enabled and interactable.
#pragma once

#include "engine/flow/Event.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class Button : public PassiveComponent {
 public:
  Button() = default;
  // A copy keeps the interactable flag but none of the listeners: those belong to the code
  // that wired the original.
  Button(const Button& other) : PassiveComponent(other), interactable_(other.interactable_) {}

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Whether a click now would be taken: active, enabled, interactable and not inside a
  // non-interactable transparency group.
  bool IsInteractableNow() const;
  // Raises onClick when IsInteractableNow(); returns whether it did.
  bool Click();

  // Raised for each accepted click, after the pointer went up over the button.
  Event<> onClick;

 private:
  bool interactable_ = true;
};

}  // namespace nibblewick::engine
