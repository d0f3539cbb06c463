// Lifecycle.h: the engine's driver of the component hooks, so that the rules for when Awake,
// OnEnable, Start, OnDisable and OnDestroy run live in one place. The only holder of the
// LifecycleKey: attaching, removing and marking components and objects goes through here.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace nibblewick::engine {

class GameObject;

class Lifecycle {
 public:
  // Gives owner the component (with the cloner of its type), then wakes and enables it when
  // the owner is active in the hierarchy.
  static void Attach(GameObject& owner, std::shared_ptr<Component> component, Component::Cloner cloner);
  // Gives owner a copy made by Instantiate, its Refs already remapped; no hook runs until
  // activation.
  static void AttachClone(GameObject& owner, std::shared_ptr<Component> clone);
  // After object's activeInHierarchy became true or false: walks the subtree.
  static void SubtreeActivated(GameObject& object);
  static void SubtreeDeactivated(GameObject& object);
  // Enabled flag changes of one component.
  static void ComponentEnabled(Component& c);
  static void ComponentDisabled(Component& c);
  // Before removal: OnDisable where enabled, then OnDestroy where awake, for the subtree.
  static void Destroying(GameObject& object);
  static void Destroying(Component& c);
  // End of frame: Destroying, then out of the owner (parent, scene or object).
  static void Remove(GameObject& object);
  static void Remove(Component& c);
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
  static void JoinPhases(Component& c);
  static void LeavePhases(Component& c);
  static void Run(Component& c, Component::Hook hook) { c.RunHook(LifecycleKey{}, hook); }
  static Component::LifecycleState& State(Component& c) { return c.HookState(LifecycleKey{}); }
  static const Component::LifecycleState& State(const Component& c) { return c.HookState(LifecycleKey{}); }
};

}  // namespace nibblewick::engine
