// CanvasGroup.h: a transparency group over a UI subtree: its alpha multiplies the subtree's
// colours, and it can make the subtree non-interactable or transparent to pointers.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick::engine {

class GameObject;

class CanvasGroup : public PassiveComponent {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  // Products and conjunctions over every group from object up to its root.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace nibblewick::engine
