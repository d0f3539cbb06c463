// Engine.cpp: the frame loop, object creation, copying and deferred destruction.
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/devices/Clipboard.h"
#include "engine/devices/Haptics.h"
#include "engine/devices/WallClock.h"
#include "engine/diagnostics/Errors.h"
#include "engine/flow/CallbackFailure.h"
#include "engine/flow/Invocation.h"
#include "engine/flow/Routine.h"
#include "engine/flow/Tween.h"
#include "engine/internal/CloneMap.h"
#include "engine/internal/Lifecycle.h"
#include "engine/internal/RefCopyLog.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick::engine {

Engine::Engine(std::uint64_t seed)
    : random_(seed),
      physics_(std::make_unique<PhysicsWorld>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      invocations_(std::make_unique<InvocationScheduler>(time_)),
      tweens_(std::make_unique<TweenManager>(time_)),
      pointers_(std::make_unique<PointerInput>(*this)),
      audio_(std::make_unique<NullAudioDevice>(time_)),
      haptics_(std::make_unique<NullHaptics>()),
      clock_(std::make_unique<StillWallClock>()),
      clipboard_(std::make_unique<MemoryClipboard>()) {}

Engine::~Engine() {
  scenes_->UnloadAll();
  pointers_.reset();
  tweens_.reset();
  invocations_.reset();
  routines_.reset();
}

void Engine::Step(float unscaledDt) {
  time_.Advance(unscaledDt);
  pointers_->Dispatch();
  clipboard_->Poll();
  scenes_->Update();
  RunUpdatePhase();
  routines_->Update();
  invocations_->Update();
  physics_->Update(time_.deltaTime);
  tweens_->Update();
  RunLateUpdatePhase();
  FlushDestroyed();
  behaviours_.starting.Compact();
  behaviours_.updating.Compact();
  behaviours_.lateUpdating.Compact();
  renderLists_.Compact();
}

// Nothing is freed during a phase (destruction waits for the end of the frame), so listed
// pointers stay valid; a hook that disables or destroys a component empties its slots.
// Components enabled during a walk join behind the walked range and wait for the next one;
// those enabled during the start walk are in the range of the update walks but not started yet.
// Every component not yet started is on the start list, so while that list is empty (most
// frames) the walks need not ask each member, which would touch every member's memory.
void Engine::RunUpdatePhase() {
  const ComponentList<Component>& starting = behaviours_.starting;
  for (std::size_t i = 0, count = starting.Size(); i < count; ++i) {
    if (Component* c = starting.At(i)) RunGuarded("Start", c, [c] { Lifecycle::RunStart(*c); });
  }
  const bool allStarted = starting.Empty();
  const ComponentList<Component>& updating = behaviours_.updating;
  for (std::size_t i = 0, count = updating.Size(); i < count; ++i) {
    updating.PrefetchAhead(i);
    Component* c = updating.At(i);
    if (c != nullptr && (allStarted || !Lifecycle::NeedsStart(*c))) {
      RunGuarded("Update", c, [c] { Lifecycle::RunUpdate(*c); });
    }
  }
}

void Engine::RunLateUpdatePhase() {
  const bool allStarted = behaviours_.starting.Empty();
  const ComponentList<Component>& lateUpdating = behaviours_.lateUpdating;
  for (std::size_t i = 0, count = lateUpdating.Size(); i < count; ++i) {
    lateUpdating.PrefetchAhead(i);
    Component* c = lateUpdating.At(i);
    if (c != nullptr && (allStarted || !Lifecycle::NeedsStart(*c))) {
      RunGuarded("LateUpdate", c, [c] { Lifecycle::RunLateUpdate(*c); });
    }
  }
}

void Engine::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
  if (device) audio_ = std::move(device);
}

void Engine::SetClipboard(std::unique_ptr<Clipboard> clipboard) {
  if (clipboard) clipboard_ = std::move(clipboard);
}

void Engine::SetHaptics(std::unique_ptr<Haptics> haptics) {
  if (haptics) haptics_ = std::move(haptics);
}

void Engine::SetWallClock(std::unique_ptr<WallClock> clock) {
  if (clock) clock_ = std::move(clock);
}

GameObject& Engine::CreateObject(std::string name) { return scenes_->ActiveScene().CreateObject(std::move(name)); }

// Builds the copy in two passes: objects and detached component copies first, then every copy
// is remapped and attached; only then does activation run Awake and OnEnable, so no hook sees
// a half-built tree or a Ref still pointing into the original.
struct Engine::CloneJob {
  struct Pending {
    GameObject* owner;
    std::shared_ptr<Component> clone;
  };
  CloneMap map;
  std::vector<Pending> clones;
#ifndef NDEBUG
  RefCopyLog copiedRefs;          // every Ref the component copies took over
  RefCopyLog::Targets originals;  // the copied tree's objects and components
#endif

  void CopyTree(const GameObject& from, GameObject& to) {
    AddToMap(from, to);
    AddToMap(from.transform(), to.transform());
    to.SetTag(from.Tag());
    for (const auto& c : from.Components()) {
      if (c.get() == &from.transform()) continue;
      auto clone = CloneComponent(*c);
      AddToMap(*c, *clone);
      clones.push_back({&to, std::move(clone)});
    }
    for (int i = 0; i < from.ChildCount(); ++i) {
      const GameObject& child = from.Child(i);
      GameObject& childCopy = to.CreateChild(child.Name(), child.transform().CloneTransform());
      childCopy.SetActive(child.ActiveSelf());  // under an inactive copy: no hook runs
      CopyTree(child, childCopy);
    }
  }

  void AttachAll() {
    for (auto& p : clones) {
      p.clone->VisitRefs(map);
      Lifecycle::AttachClone(*p.owner, std::move(p.clone));
    }
#ifndef NDEBUG
    FailOnRefIntoOriginal();
#endif
  }

 private:
  void AddToMap(const Object& original, Object& copy) {
    map.Add(original, copy);
#ifndef NDEBUG
    originals.insert(original.weak_from_this());
#endif
  }

  std::shared_ptr<Component> CloneComponent(const Component& c) {
#ifndef NDEBUG
    copiedRefs.BeginRecording(DescribeOwner(&c));
#endif
    auto clone = c.Clone();
#ifndef NDEBUG
    copiedRefs.EndRecording();
#endif
    if (!clone) throw ArgumentError(fmt::format("a component of {} cannot be copied", c.gameObject().Name()));
    return clone;
  }

#ifndef NDEBUG
  // A Ref that a component's VisitRefs leaves out keeps aiming at the template: stop here,
  // before the copy runs a hook on the wrong object.
  void FailOnRefIntoOriginal() const {
    if (auto owner = copiedRefs.OwnerOfRefInto(originals)) {
      fmt::print(stderr, "Instantiate: a Ref of {} still points into the original; list it in VisitRefs\n", *owner);
      std::abort();
    }
  }
#endif
};

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
  std::string name = original.Name() + "(Clone)";
  auto transform = original.transform().CloneTransform();
  GameObject& copy = parent != nullptr ? parent->CreateChild(std::move(name), std::move(transform))
                                       : scenes_->ActiveScene().CreateObject(std::move(name), std::move(transform));
  copy.SetActive(false);  // woken only once the whole copy is built
  CloneJob job;
  job.CopyTree(original, copy);
  job.AttachAll();
  copy.SetActive(original.ActiveSelf());
  return copy;
}

void Engine::Destroy(GameObject& object) {
  if (object.IsDestroyed()) return;
  Lifecycle::Mark(object);
  destroyedObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  if (&component == &component.gameObject().transform()) {
    throw ArgumentError("a Transform is destroyed with its object, not alone");
  }
  if (Lifecycle::IsMarked(component)) return;
  Lifecycle::Mark(component);
  destroyedComponents_.emplace_back(&component);
}

void Engine::FlushDestroyed() {
  // OnDestroy hooks may destroy more; loop until the lists stay empty.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    flushingObjects_.swap(destroyedObjects_);
    flushingComponents_.swap(destroyedComponents_);
    destroyedObjects_.clear();
    destroyedComponents_.clear();
    for (auto& ref : flushingComponents_) {
      if (Component* c = ref.Get()) Lifecycle::Remove(*c);
    }
    for (auto& ref : flushingObjects_) {
      if (GameObject* o = ref.Get()) Lifecycle::Remove(*o);
    }
    flushingObjects_.clear();  // the weak references would keep the freed objects' blocks
    flushingComponents_.clear();
  }
}

GameObject* Engine::FindFirst(const std::function<bool(const GameObject&)>& match) const {
  std::function<GameObject*(GameObject&)> visit = [&](GameObject& o) -> GameObject* {
    if (!o.ActiveSelf()) return nullptr;
    if (match(o)) return &o;
    for (int i = 0; i < o.ChildCount(); ++i) {
      if (GameObject* found = visit(o.Child(i))) return found;
    }
    return nullptr;
  };
  for (Scene* scene : scenes_->LoadedScenes()) {
    for (GameObject* root : scene->RootObjects()) {
      if (GameObject* found = visit(*root)) return found;
    }
  }
  return nullptr;
}

GameObject* Engine::Find(std::string_view name) const {
  return FindFirst([name](const GameObject& o) { return o.Name() == name; });
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  return FindFirst([tag](const GameObject& o) { return o.CompareTag(tag); });
}

void Engine::SetApplicationPaused(bool paused) {
  paused_ = paused;
  std::vector<Ref<Component>> awake;
  for (Scene* scene : scenes_->LoadedScenes()) {
    for (GameObject* root : scene->RootObjects()) {
      for (Component* c : root->GetComponentsInChildren<Component>(true)) {
        if (Lifecycle::IsAwake(*c)) awake.emplace_back(c);
      }
    }
  }
  for (auto& ref : awake) {
    if (Component* c = ref.Get()) Lifecycle::RunPause(*c, paused);
  }
  onApplicationPause.Raise(paused);
}

}  // namespace nibblewick::engine
