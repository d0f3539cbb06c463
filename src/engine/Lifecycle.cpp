// Lifecycle.cpp: when each component hook runs.
#include "engine/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace nibblewick::engine {

// Runs component hooks at most once per change by testing and setting flags on the component:
// awoken_ for Awake, enableCalled_ for the OnEnable and OnDisable pair. Attaching, activation and
// enabling all go through Wake and then Enable, so Awake comes before OnEnable. Subtree walks
// visit an object's components before its children, and hold a shared pointer to the one being
// visited so that a hook cannot delete it midway.
void Lifecycle::Wake(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  c.Awake();
}

void Lifecycle::Enable(Component& c) {
  if (c.enableCalled_ || !c.enabled_ || c.destroyMarked_) return;
  // Set before the hook, so a nested call cannot run OnEnable twice, and a Disable from inside
  // OnEnable takes effect.
  c.enableCalled_ = true;
  if (c.hasFrameHooks_) c.engine().behaviours_.Join(c, c.frameSlot_);
  c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
  // Without a matching OnEnable there is nothing to undo, which lets callers disable a whole
  // subtree without checking each component.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.engine().behaviours_.Leave(c.frameSlot_);
  c.engine().Routines().StopAll(c);
  c.OnDisable();
}

void Lifecycle::Attached(Component& c) {
  if (!c.gameObject().ActiveInHierarchy()) return;
  Wake(c);
  Enable(c);
}

void Lifecycle::SubtreeActivated(GameObject& object) {
  if (!object.ActiveSelf()) return;
  // Index loops: a hook may add components or children, which moves the vectors.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto keep = object.components_[i];
    Wake(*keep);
    // Asked again for each component, since an Awake just run may have deactivated the object.
    if (object.ActiveInHierarchy()) Enable(*keep);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    auto keep = object.children_[i];
    SubtreeActivated(*keep);
  }
}

void Lifecycle::SubtreeDeactivated(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto keep = object.components_[i];
    Disable(*keep);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    auto keep = object.children_[i];
    SubtreeDeactivated(*keep);
  }
}

void Lifecycle::ComponentEnabled(Component& c) {
  if (!c.gameObject().ActiveInHierarchy()) return;
  Wake(c);
  Enable(c);
}

void Lifecycle::ComponentDisabled(Component& c) { Disable(c); }

void Lifecycle::Destroying(Component& c) {
  Disable(c);
  // Disable returns early for a component that is not enabled, so routines it may still have are
  // stopped here.
  c.engine().Routines().StopAll(c);
  if (c.awoken_) c.OnDestroy();
  c.awoken_ = false;  // OnDestroy runs once even if the component is reached twice
}

void Lifecycle::Destroying(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto keep = object.components_[i];
    Destroying(*keep);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    auto keep = object.children_[i];
    Destroying(*keep);
  }
}

bool Lifecycle::NeedsStart(const Component& c) { return !c.started_; }

void Lifecycle::RunStart(Component& c) {
  // Set before Start runs, so NeedsStart is already false inside the hook.
  c.started_ = true;
  c.Start();
}

void Lifecycle::RunUpdate(Component& c) { c.Update(); }
void Lifecycle::RunLateUpdate(Component& c) { c.LateUpdate(); }
void Lifecycle::RunPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
bool Lifecycle::IsAwake(const Component& c) { return c.awoken_; }
bool Lifecycle::IsMarked(const Component& c) { return c.destroyMarked_; }
void Lifecycle::Mark(Component& c) { c.destroyMarked_ = true; }

void Lifecycle::Mark(GameObject& object) {
  object.destroyMarked_ = true;
  for (auto& c : object.components_) c->destroyMarked_ = true;
  for (auto& child : object.children_) Mark(*child);
}

}  // namespace nibblewick::engine
