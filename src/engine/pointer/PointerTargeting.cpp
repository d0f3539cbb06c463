// PointerTargeting.cpp: the camera ray for world colliders.
#include "engine/pointer/PointerTargeting.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace nibblewick::engine {

// Picks the object under the pointer, with a UI graphic hiding the world behind it; without a
// graphic, main camera or hit, the target is empty.
PointerTarget FindPointerTarget(const Engine& engine, const Graphic* uiHit, Vector2 screenPosition) {
  if (uiHit != nullptr) return {&uiHit->gameObject(), std::nullopt};
  const Camera* camera = Camera::Main(engine);
  if (camera == nullptr) return {};
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  // Colliders beyond the far clip distance are not hit; triggers count, by Raycast's default.
  auto hit = engine.Physics().Raycast(ray, camera->FarClip());
  if (!hit) return {};
  return {&hit->collider->gameObject(), hit};
}

}  // namespace nibblewick::engine
