// CanvasGroup.cpp: folding the transparency groups over an object into one alpha and two flags.
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicWalk.h"

namespace nibblewick::engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

namespace {

// Calls fn on every enabled group from object up to its root.
template <class Fn>
void ForEachEnabledGroupUp(const GameObject* object, Fn&& fn) {
  for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (g != nullptr && g->Enabled()) fn(*g);
    }
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachEnabledGroupUp(&object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachEnabledGroupUp(&object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable_; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachEnabledGroupUp(&object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts_; });
  return allowed;
}

GroupState GroupStateAbove(const GameObject& object) {
  GroupState state;
  ForEachEnabledGroupUp(object.Parent(), [&](const CanvasGroup& g) {
    state.alpha *= g.Alpha();
    state.allowsRaycasts = state.allowsRaycasts && g.BlocksRaycasts();
  });
  return state;
}

}  // namespace nibblewick::engine
