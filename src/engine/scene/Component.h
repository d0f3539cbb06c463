// Component.h: base of every behaviour attached to a game object, with its lifecycle hooks,
// its routines and its named invocations. Owned by its game object; others hold Ref<T>.
// The hooks run on the main thread in the frame phases documented in Engine.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/internal/ComponentList.h"
#include "engine/internal/LifecycleKey.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class Engine;
class GameObject;
class Transform;
class Routine;
class RoutineHandle;

class RefVisitor;

class Component : public Object {
 public:
  // Makes a detached copy of a component's concrete type (set by GameObject::AddComponent); a
  // plain function, as every component keeps one.
  using Cloner = std::shared_ptr<Component> (*)(const Component&);

  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  Engine& engine() const { return *engine_; }

  bool Enabled() const { return enabled_; }
  // Disabling calls OnDisable (and stops this component's routines); enabling calls OnEnable.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; it then resumes in the routine phase of
  // later frames. It stops when this component is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls action after delaySeconds of game time, in the invocation phase. Cancelled when
  // this component is destroyed.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> action);
  // Calls action after delaySeconds and then every repeatSeconds.
  void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds, std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // A detached copy for Instantiate, attached by the lifecycle; null for types that cannot be
  // copied (not copy-constructible).
  std::shared_ptr<Component> Clone() const;
  // False for a PassiveComponent: it never runs in the frame phases.
  bool HasFrameHooks() const { return hasFrameHooks_; }
  // Hands every Ref field (and vector of Refs) to visit; Instantiate remaps a copy's fields
  // into the copied tree through it. A subclass with Ref fields lists them all, after its base's.
  virtual void VisitRefs(RefVisitor& visit) { (void)visit; }

  // Hints for the update walks, given a few members ahead; they change no behaviour. Prefetch
  // asks the memory for this component's first lines; once those have arrived,
  // PrefetchFrameData asks for what its hooks read elsewhere (its transform's pose unless a
  // behaviour says more).
  void Prefetch() const {
    const auto* at = reinterpret_cast<const char*>(this);
    for (std::ptrdiff_t line = 0; line < kPrefetchLines; ++line) __builtin_prefetch(at + line * kLineBytes);
  }
  virtual void PrefetchFrameData() const;

  // [SECTION] For the lifecycle driver only (see LifecycleKey).
  enum class Hook : std::uint8_t { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy, Pause, Resume };
  struct LifecycleState {
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;   // OnEnable ran and OnDisable has not yet
    bool destroyMarked = false;  // Destroy was called; removed at the end of the frame
    // The base's empty Update or LateUpdate ran: the type has none, so its phase passes it by.
    bool noUpdate = false;
    bool noLateUpdate = false;
    // Places in the engine's lists of the frame phases (see Engine::FramePhases).
    ListSlot startSlot;
    ListSlot updateSlot;
    ListSlot lateUpdateSlot;
  };
  LifecycleState& HookState(LifecycleKey) { return state_; }
  const LifecycleState& HookState(LifecycleKey) const { return state_; }
  void RunHook(LifecycleKey, Hook hook);
  // The component now belongs to owner; a null cloner keeps the one it has.
  void Adopted(LifecycleKey, GameObject& owner, Cloner cloner);

 protected:
  Component() = default;
  // A copy (Instantiate) takes the authored state only: it is attached, woken and enabled anew.
  Component(const Component& other);
  // For PassiveComponent only: false keeps the component off the engine's frame list.
  explicit Component(bool hasFrameHooks) : hasFrameHooks_(hasFrameHooks) {}
  Component& operator=(const Component&) = delete;

  // Called once, the first time the object is active in the hierarchy with this component.
  virtual void Awake() {}
  // Called each time the component becomes active and enabled.
  virtual void OnEnable() {}
  // Called once, before this component's first Update.
  virtual void Start() {}
  // Called every frame while active and enabled, in the update phase.
  virtual void Update();
  // Called every frame after routines, invocations and tweens have run.
  virtual void LateUpdate();
  // Called each time the component stops being active and enabled, and before OnDestroy.
  virtual void OnDisable() {}
  // Called once when the component or its object is destroyed (only if it was ever awake).
  virtual void OnDestroy() {}
  // Called when the application is paused (true) or resumed (false).
  virtual void OnApplicationPause(bool paused) { (void)paused; }

 private:
  GameObject* gameObject_ = nullptr;  // the owner; set when the component is added
  // The owner's transform and engine (one engine holds every scene an object can move to), kept
  // here so that per-frame code need not visit the owner.
  Transform* transform_ = nullptr;
  Engine* engine_ = nullptr;
  static constexpr std::ptrdiff_t kLineBytes = 64;
  static constexpr std::ptrdiff_t kPrefetchLines = 4;  // the base's and a behaviour's first fields
  bool enabled_ = true;                                // authored enabled flag
  bool hasFrameHooks_ = true;                          // false for a PassiveComponent
  LifecycleState state_;                               // a copy starts afresh
  Cloner cloner_ = nullptr;                            // null for non-copyable types
};

// Base of the components that never run in the frame phases (shapes, colliders, UI widgets,
// cameras): Start, Update and LateUpdate are sealed here, so that the update phases can leave
// them off their list without a subclass ever missing a hook.
class PassiveComponent : public Component {
 protected:
  PassiveComponent() : Component(false) {}
  PassiveComponent(const PassiveComponent&) = default;
  void Start() final {}
  void Update() final {}
  void LateUpdate() final {}
};

}  // namespace nibblewick::engine
