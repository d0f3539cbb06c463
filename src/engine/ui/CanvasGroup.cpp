// CanvasGroup.cpp
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace nibblewick::engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
    for (auto* g : o->GetComponents<CanvasGroup>()) alpha *= g->Enabled() ? g->alpha_ : 1.0f;
  }
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (g->Enabled() && !g->interactable_) return false;
    }
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (g->Enabled() && !g->blocksRaycasts_) return false;
    }
  }
  return true;
}

}  // namespace nibblewick::engine
