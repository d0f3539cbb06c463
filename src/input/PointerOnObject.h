// PointerOnObject.h: whether a pointer at a screen point lands on an object's UI: the topmost
// graphic there belongs to the object or to one of its children.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick {

inline bool IsPointerOnObject(const engine::PointerInput& pointers, engine::Vector2 screenPosition,
                              const engine::GameObject& object) {
  const engine::Graphic* hit = pointers.HitTest(screenPosition);
  for (const engine::GameObject* o = hit != nullptr ? &hit->gameObject() : nullptr; o != nullptr; o = o->Parent()) {
    if (o == &object) return true;
  }
  return false;
}

}  // namespace nibblewick
