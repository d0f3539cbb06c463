// Lifecycle.h: engine-internal driver of the component hooks, so that the rules for when
// Awake, OnEnable, OnDisable and OnDestroy run live in one place.
#pragma once

namespace nibblewick::engine {

class Component;
class GameObject;

class Lifecycle {
 public:
  // After a component was attached: wakes and enables it when its object is active.
  static void Attached(Component& c);
  // After object's activeInHierarchy became true or false: walks the subtree.
  static void SubtreeActivated(GameObject& object);
  static void SubtreeDeactivated(GameObject& object);
  // Enabled flag changes of one component.
  static void ComponentEnabled(Component& c);
  static void ComponentDisabled(Component& c);
  // Before removal: OnDisable where enabled, then OnDestroy where awake, for the subtree.
  static void Destroying(GameObject& object);
  static void Destroying(Component& c);
  // Frame phases.
  static bool NeedsStart(const Component& c);
  static void RunStart(Component& c);
  static void RunUpdate(Component& c);
  static void RunLateUpdate(Component& c);
  static void RunPause(Component& c, bool paused);
  static bool IsAwake(const Component& c);
  static bool IsMarked(const Component& c);
  static void Mark(Component& c);
  static void Mark(GameObject& object);

 private:
  static void Wake(Component& c);
  static void Enable(Component& c);
  static void Disable(Component& c);
};

}  // namespace nibblewick::engine
