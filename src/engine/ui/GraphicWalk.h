// GraphicWalk.h: the graphics of a canvas in hierarchy order (the order they are drawn in, later
// ones on top), each with the transparency groups above it folded in. Walks the tree in place:
// nothing is collected, nothing is allocated. Used by the UI renderer and the pointer hit test.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace nibblewick::engine {

// The combined transparency groups over an object, itself included.
struct GroupState {
  float alpha = 1;             // product of the enabled groups' alphas
  bool allowsRaycasts = true;  // no enabled group blocks pointers
};

// The state of the groups above object, object excluded (start of a walk below it).
GroupState GroupStateAbove(const GameObject& object);

// Calls fn(graphic, state) for each enabled graphic on objects active under root, root included;
// root is taken to be active in the hierarchy.
template <class Fn>
void ForEachGraphic(const GameObject& root, GroupState above, Fn&& fn) {
  if (!root.ActiveSelf()) return;
  GroupState state = above;
  for (const auto& c : root.Components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (group == nullptr || !group->Enabled()) continue;
    state.alpha *= group->Alpha();
    state.allowsRaycasts = state.allowsRaycasts && group->BlocksRaycasts();
  }
  for (const auto& c : root.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(c.get());
    if (graphic != nullptr && graphic->Enabled()) fn(*graphic, state);
  }
  for (int i = 0; i < root.ChildCount(); ++i) ForEachGraphic(root.Child(i), state, fn);
}

}  // namespace nibblewick::engine
