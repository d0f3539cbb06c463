// Lifecycle.cpp: when each component hook runs, and the privileged edits of the scene graph.
#include "engine/internal/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/flow/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace nibblewick::engine {

using Hook = Component::Hook;

namespace {

// Calls fn on every component of object's subtree, object's own first. Index loops: a hook may
// add components or children, which moves the vectors; each component is held while fn runs.
template <class Fn>
void ForEachInSubtree(GameObject& object, Fn&& fn) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    auto keep = object.Components()[i];
    fn(*keep);
  }
  // The count is read again on each pass, so a child that a hook appends during the walk is
  // visited too.
  for (int i = 0; i < object.ChildCount(); ++i) ForEachInSubtree(object.Child(i), fn);
}

}  // namespace

// The flag is set before the hook runs, so an Awake that leads back here, say by enabling its own
// component, finds it set and does not run twice.
void Lifecycle::Wake(Component& c) {
  if (State(c).awoken) return;
  State(c).awoken = true;
  Run(c, Hook::Awake);
}

// A component that is enabled again after Start rejoins only the update lists, because started
// stays set. Likewise noUpdate and noLateUpdate, once set, keep it out of those lists for good.
void Lifecycle::JoinPhases(Component& c) {
  if (!c.HasFrameHooks()) return;
  Component::LifecycleState& state = State(c);
  Engine::FramePhases& phases = c.engine().Behaviours(LifecycleKey{});
  if (!state.started) phases.starting.Join(c, state.startSlot);
  if (!state.noUpdate) phases.updating.Join(c, state.updateSlot);
  if (!state.noLateUpdate) phases.lateUpdating.Join(c, state.lateUpdateSlot);
}

// All three slots are left even when only one is listed, so Leave has to accept an unlisted slot.
void Lifecycle::LeavePhases(Component& c) {
  Component::LifecycleState& state = State(c);
  if (!state.startSlot.IsListed() && !state.updateSlot.IsListed() && !state.lateUpdateSlot.IsListed()) return;
  Engine::FramePhases& phases = c.engine().Behaviours(LifecycleKey{});
  phases.starting.Leave(state.startSlot);
  phases.updating.Leave(state.updateSlot);
  phases.lateUpdating.Leave(state.lateUpdateSlot);
}

// enableCalled pairs each OnEnable with one OnDisable. The flag and the phases are set before the
// hook, so an OnEnable that disables its own component lets Disable undo both; joining afterwards
// would list a disabled component.
void Lifecycle::Enable(Component& c) {
  Component::LifecycleState& state = State(c);
  if (state.enableCalled || !c.Enabled() || state.destroyMarked) return;
  state.enableCalled = true;
  JoinPhases(c);
  Run(c, Hook::OnEnable);
}

// Does nothing unless Enable went through before. Clearing the flag first ends any nested call
// from OnDisable at once.
void Lifecycle::Disable(Component& c) {
  Component::LifecycleState& state = State(c);
  if (!state.enableCalled) return;
  state.enableCalled = false;
  LeavePhases(c);
  c.engine().Routines().StopAll(c);
  Run(c, Hook::OnDisable);
}

void Lifecycle::Attach(GameObject& owner, std::shared_ptr<Component> component, Component::Cloner cloner) {
  Component& c = *component;
  c.Adopted(LifecycleKey{}, owner, cloner);
  owner.AdoptComponent(LifecycleKey{}, std::move(component));
  if (!owner.ActiveInHierarchy()) return;
  Wake(c);
  Enable(c);
}

void Lifecycle::AttachClone(GameObject& owner, std::shared_ptr<Component> clone) {
  clone->Adopted(LifecycleKey{}, owner, {});
  owner.AdoptComponent(LifecycleKey{}, std::move(clone));
}

// Not ForEachInSubtree: an inactive child's subtree is skipped.
void Lifecycle::SubtreeActivated(GameObject& object) {
  // An object that is switched off itself ends the walk here, so its components and children stay
  // asleep until it is activated.
  if (!object.ActiveSelf()) return;
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    auto keep = object.Components()[i];
    Wake(*keep);
    // Awake may have deactivated the object, so its state is asked again. A component whose own
    // flag is off is woken here but Enable turns it away.
    if (object.ActiveInHierarchy()) Enable(*keep);
  }
  for (int i = 0; i < object.ChildCount(); ++i) SubtreeActivated(object.Child(i));
}

void Lifecycle::SubtreeDeactivated(GameObject& object) {
  // Inactive children need no test: Disable returns at once for a component that was not enabled.
  ForEachInSubtree(object, [](Component& c) { Disable(c); });
}

void Lifecycle::ComponentEnabled(Component& c) {
  // Under an inactive object nothing happens yet; SubtreeActivated reaches the component later and
  // Enable reads its flag then.
  if (!c.gameObject().ActiveInHierarchy()) return;
  Wake(c);
  Enable(c);
}

void Lifecycle::ComponentDisabled(Component& c) { Disable(c); }

void Lifecycle::Destroying(Component& c) {
  Disable(c);
  // Needed besides the call in Disable, which is skipped for a component that is not enabled and
  // comes before OnDisable, where new routines may be started.
  c.engine().Routines().StopAll(c);
  if (State(c).awoken) Run(c, Hook::OnDestroy);
  State(c).awoken = false;  // OnDestroy runs once even if the component is reached twice
}

void Lifecycle::Destroying(GameObject& object) {
  ForEachInSubtree(object, [](Component& c) { Destroying(c); });
}

void Lifecycle::Remove(Component& c) {
  Destroying(c);
  // Detaching comes last, so OnDisable and OnDestroy still find the component on its object.
  c.gameObject().RemoveComponent(LifecycleKey{}, c);
}

void Lifecycle::Remove(GameObject& object) {
  Destroying(object);
  if (GameObject* parent = object.Parent()) {
    parent->DetachChild(object);
  } else {
    object.GetScene().TakeRoot(object);
  }
}

bool Lifecycle::NeedsStart(const Component& c) { return !State(c).started; }

void Lifecycle::RunStart(Component& c) {
  // Both steps precede the hook: if Start disables and re-enables its component, JoinPhases sees
  // started and does not list it for a second Start.
  State(c).started = true;
  c.engine().Behaviours(LifecycleKey{}).starting.Leave(State(c).startSlot);
  Run(c, Hook::Start);
}

void Lifecycle::RunUpdate(Component& c) {
  Run(c, Hook::Update);
  // The flag is read after the hook, so one set during the run takes effect in the same frame.
  if (State(c).noUpdate) c.engine().Behaviours(LifecycleKey{}).updating.Leave(State(c).updateSlot);
}

void Lifecycle::RunLateUpdate(Component& c) {
  Run(c, Hook::LateUpdate);
  if (State(c).noLateUpdate) c.engine().Behaviours(LifecycleKey{}).lateUpdating.Leave(State(c).lateUpdateSlot);
}
void Lifecycle::RunPause(Component& c, bool paused) { Run(c, paused ? Hook::Pause : Hook::Resume); }
bool Lifecycle::IsAwake(const Component& c) { return State(c).awoken; }
bool Lifecycle::IsMarked(const Component& c) { return State(c).destroyMarked; }

// A marked component runs no more frame hooks, so the phases need not ask.
void Lifecycle::Mark(Component& c) {
  // enableCalled is left as it is, so the later Destroying still runs OnDisable. Enable refuses a
  // marked component, so it cannot rejoin the phases.
  State(c).destroyMarked = true;
  LeavePhases(c);
}

void Lifecycle::Mark(GameObject& object) {
  object.MarkDestroyed(LifecycleKey{});
  for (const auto& c : object.Components()) Mark(*c);
  for (int i = 0; i < object.ChildCount(); ++i) Mark(object.Child(i));
}

}  // namespace nibblewick::engine
