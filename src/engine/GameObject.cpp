// GameObject.cpp: hierarchy edits and activation.
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Lifecycle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/Scene.h"

namespace nibblewick::engine {

// Links objects into trees and tells Lifecycle when an edit changes whether an object is
// effectively active. The owning pointer sits in the parent's children_, or with the scene for a
// root, while parent_ and scene_ are plain back pointers. Links and flags are set before Lifecycle
// is called, because it reads activity by walking up parent_.
GameObject::GameObject(PassKey, Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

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
  // Under an inactive ancestor the flag is recorded but no hook runs; SubtreeActivated reads it
  // once that ancestor becomes active.
  if (!parentActive) return;
  if (active) {
    Lifecycle::SubtreeActivated(*this);
  } else {
    Lifecycle::SubtreeDeactivated(*this);
  }
}

GameObject& GameObject::CreateChild(std::string name, std::shared_ptr<Transform> transform) {
  auto child = std::make_shared<GameObject>(PassKey{}, *scene_, std::move(name));
  // Linked before Attach, which wakes the transform only if the whole parent chain is active.
  child->parent_ = this;
  children_.push_back(child);
  child->Attach(transform ? std::move(transform) : transform_->MakeChildTransform());
  return *child;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Starting at newParent itself also rejects parenting an object to itself.
  for (GameObject* o = newParent; o != nullptr; o = o->parent_) {
    if (o == this) throw ArgumentError("cannot parent an object under its own descendant");
  }
  // Read before relinking, while the pose still follows from the old parent.
  const Vector3 position = transform_->Position();
  const Quaternion rotation = transform_->Rotation();
  const bool wasActive = ActiveInHierarchy();

  // Keeps the object alive between leaving its old owner's list and joining the new one.
  std::shared_ptr<GameObject> self;
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = scene_->TakeRoot(*this);
  }
  parent_ = newParent;
  GetEngine().Physics().HierarchyChanged();
  if (newParent != nullptr) {
    scene_ = newParent->scene_;
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->AdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    transform_->SetPosition(position);
    transform_->SetRotation(rotation);
  }
  const bool isActive = ActiveInHierarchy();
  // An active object moved under an inactive parent is disabled; a move between two active parents
  // runs no hook.
  if (isActive && !wasActive) Lifecycle::SubtreeActivated(*this);
  if (!isActive && wasActive) Lifecycle::SubtreeDeactivated(*this);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->gameObject_ = this;
  if (transform_ == nullptr) transform_ = dynamic_cast<Transform*>(component.get());
  components_.push_back(component);
  Lifecycle::Attached(*component);
}

}  // namespace nibblewick::engine
