// Component.cpp: enabled flag, and the routine and invocation shortcuts of a component.
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/flow/Invocation.h"
#include "engine/flow/Routine.h"
#include "engine/internal/Lifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine {

// Passes a component's requests on to the engine: a change of the enabled flag goes to the
// lifecycle, and routines and named invocations go to the engine's schedulers, mostly with this
// component as their key. Adopted has to run before any of the calls that reach the owner, its
// transform or the engine, as those pointers start null and a copy leaves them null too.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), hasFrameHooks_(other.hasFrameHooks_) {}

Component::~Component() = default;

// The flag changes before the lifecycle is told, so IsActiveAndEnabled already gives the new
// answer during that call. Setting the same value again runs no hook.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    Lifecycle::ComponentEnabled(*this);
  } else {
    Lifecycle::ComponentDisabled(*this);
  }
}

std::shared_ptr<Component> Component::Clone() const {
  if (cloner_ == nullptr) return nullptr;
  std::shared_ptr<Component> copy = cloner_(*this);
  // The copy constructor leaves cloner_ null; without this line, cloning the copy in turn would
  // return null.
  copy->cloner_ = cloner_;
  return copy;
}

void Component::Adopted(LifecycleKey, GameObject& owner, Cloner cloner) {
  gameObject_ = &owner;
  // The owner's transform must be known by now, as transform() dereferences it; GameObject::Attach
  // sets it before calling the lifecycle.
  transform_ = &owner.transform();
  engine_ = &owner.GetEngine();
  if (cloner != nullptr) cloner_ = cloner;
}

// Nothing to do here; noting it lets the lifecycle drop this component from the phase.
void Component::Update() { state_.noUpdate = true; }
void Component::LateUpdate() { state_.noLateUpdate = true; }

void Component::RunHook(LifecycleKey, Hook hook) {
  switch (hook) {
    case Hook::Awake: Awake(); break;
    case Hook::OnEnable: OnEnable(); break;
    case Hook::Start: Start(); break;
    case Hook::Update: Update(); break;
    case Hook::LateUpdate: LateUpdate(); break;
    case Hook::OnDisable: OnDisable(); break;
    case Hook::OnDestroy: OnDestroy(); break;
    case Hook::Pause: OnApplicationPause(true); break;
    case Hook::Resume: OnApplicationPause(false); break;
  }
}

void Component::PrefetchFrameData() const { transform_->PrefetchPose(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return engine().Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) { engine().Routines().Stop(handle); }

void Component::StopAllRoutines() { engine().Routines().StopAll(*this); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> action) {
  // The -1 stands where InvokeRepeating passes its interval, and is all that sets a single call
  // apart from a repeating one.
  engine().Invocations().Schedule(*this, name, delaySeconds, -1.0f, std::move(action));
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                                std::function<void()> action) {
  engine().Invocations().Schedule(*this, name, delaySeconds, repeatSeconds, std::move(action));
}

void Component::CancelInvoke(const std::string& name) { engine().Invocations().Cancel(*this, name); }

void Component::CancelInvoke() { engine().Invocations().CancelAll(*this); }

bool Component::IsInvoking(std::string_view name) const { return engine().Invocations().IsPending(*this, name); }

}  // namespace nibblewick::engine
