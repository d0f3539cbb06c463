// PointerTargeting.h: finding the object under a pointer and handing it a pointer event. The
// UI comes first; below it, a ray from the main camera through the pointer meets the nearest
// active world collider. Used by the pointer input during dispatch.
#pragma once

#include <vector>

#include "engine/pointer/PointerEventData.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

class Engine;
class Graphic;

struct PointerTarget {
  GameObject* object = nullptr;  // null over nothing; not owned
  std::optional<RaycastHit> worldHit;
};

// uiHit: the graphic already found under the pointer, or null.
PointerTarget FindPointerTarget(const Engine& engine, const Graphic* uiHit, Vector2 screenPosition);

// The active and enabled components of object that implement Handler.
template <class Handler>
std::vector<Handler*> ActiveHandlersOn(const GameObject& object) {
  std::vector<Handler*> handlers = object.GetComponents<Handler>();
  std::erase_if(handlers, [](Handler* h) {
    const auto* c = dynamic_cast<const Component*>(h);
    return c == nullptr || !c->IsActiveAndEnabled();
  });
  return handlers;
}

// Calls (handler.*method)(eventData) on the active handlers of the nearest object from
// `object` up its parents that has any.
template <class Handler>
void ExecuteOnHierarchy(GameObject* object, void (Handler::*method)(const PointerEventData&),
                        const PointerEventData& eventData) {
  for (GameObject* o = object; o != nullptr; o = o->Parent()) {
    const std::vector<Handler*> handlers = ActiveHandlersOn<Handler>(*o);
    if (handlers.empty()) continue;
    for (Handler* h : handlers) (h->*method)(eventData);
    return;
  }
}

}  // namespace nibblewick::engine
