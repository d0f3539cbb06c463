// GameObject.cpp: hierarchy edits and activation.
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/internal/Lifecycle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace nibblewick::engine {

// Edits the object tree and keeps its links in step: the owning child lists, the parent pointers
// of objects and transforms, and the scene pointers. Ownership travels as a shared_ptr, given up
// by DetachChild or the scene's TakeRoot and then taken by a child list or AdoptRoot. Whether an
// object is active is worked out by walking up its parents, so edits that change it tell the
// lifecycle afterwards.
GameObject::GameObject(PassKey, Scene& scene, GameObject* parent, std::string name)
    : scene_(&scene), parent_(parent), name_(std::move(name)) {}

std::shared_ptr<GameObject> GameObject::Create(Scene& scene, GameObject* parent, std::string name,
                                               std::shared_ptr<Transform> transform) {
  auto object = MakeSceneObject<GameObject>(PassKey{}, scene, parent, std::move(name));
  // Fills transform_, which the next line dereferences, so the transform passed in must not be
  // null.
  object->Attach(std::move(transform), {});
  object->transform_->parent_ = parent != nullptr ? parent->transform_ : nullptr;
  return object;
}

GameObject::~GameObject() = default;

Engine& GameObject::GetEngine() const { return scene_->GetEngine(); }

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  transform_->NoteChanged();
  // Under an inactive parent only the flag flips: the object was and stays inactive in the
  // hierarchy, so no hook is due.
  if (!parentActive) return;
  if (active) {
    Lifecycle::SubtreeActivated(*this);
  } else {
    Lifecycle::SubtreeDeactivated(*this);
  }
}

GameObject& GameObject::CreateChild(std::string name, std::shared_ptr<Transform> transform) {
  auto child =
      Create(*scene_, this, std::move(name), transform ? std::move(transform) : transform_->MakeChildTransform());
  children_.push_back(child);
  child->transform_->NoteChanged();
  return *child;
}

std::shared_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  // Moved out before the erase, which could otherwise destroy the last owner. The child's parent_
  // still points here; SetParent overwrites it.
  std::shared_ptr<GameObject> taken = std::move(*it);
  children_.erase(it);
  transform_->NoteChanged();
  return taken;
}

void GameObject::MoveToScene(Scene& scene) {
  if (parent_ != nullptr || &scene == scene_) return;
  std::shared_ptr<GameObject> self = scene_->TakeRoot(*this);
  SetSceneOfTree(scene);
  scene.AdoptRoot(std::move(self));
}

void GameObject::SetSceneOfTree(Scene& scene) {
  scene_ = &scene;
  for (auto& child : children_) child->SetSceneOfTree(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Starts at newParent itself, so parenting an object to itself throws too, and does so before
  // anything has changed.
  for (GameObject* o = newParent; o != nullptr; o = o->parent_) {
    if (o == this) throw ArgumentError("cannot parent an object under its own descendant");
  }
  // Read while the old parent still applies. With plain offsets, local x 2 under a parent at 10 is
  // world 12; under a new parent at 3 it would become 5, so setting 12 again makes the local value
  // 9.
  const Vector3 position = transform_->Position();
  const Quaternion rotation = transform_->Rotation();
  const bool wasActive = ActiveInHierarchy();

  std::shared_ptr<GameObject> self = parent_ != nullptr ? parent_->DetachChild(*this) : scene_->TakeRoot(*this);
  parent_ = newParent;
  transform_->parent_ = newParent != nullptr ? newParent->transform_ : nullptr;
  transform_->NoteChanged(true);
  GetEngine().Physics().HierarchyChanged();
  if (newParent != nullptr) {
    SetSceneOfTree(*newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->AdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    transform_->SetPosition(position);
    transform_->SetRotation(rotation);
  }
  // Compared only once the links and pose are final. A move between two active parents runs no
  // hooks; one from an active to an inactive parent deactivates the subtree.
  const bool isActive = ActiveInHierarchy();
  if (isActive && !wasActive) Lifecycle::SubtreeActivated(*this);
  if (!isActive && wasActive) Lifecycle::SubtreeDeactivated(*this);
}

void GameObject::Attach(std::shared_ptr<Component> component, Component::Cloner cloner) {
  if (transform_ == nullptr) transform_ = dynamic_cast<Transform*>(component.get());
  Lifecycle::Attach(*this, std::move(component), cloner);
}

void GameObject::AdoptComponent(LifecycleKey, std::shared_ptr<Component> component) {
  components_.push_back(std::move(component));
}

void GameObject::RemoveComponent(LifecycleKey, const Component& component) {
  std::erase_if(components_, [&](auto& owned) { return owned.get() == &component; });
  transform_->NoteChanged();  // a collider that went takes its box with it
}

}  // namespace nibblewick::engine
