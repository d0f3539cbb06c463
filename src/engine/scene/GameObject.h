// GameObject.h: a node of the scene graph with a name, a tag, an active flag, a Transform and
// components. Owned by its parent, or by its scene when it is a root; owns its children and
// components. Create through Scene::CreateObject, CreateChild or Engine::Instantiate.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine {

class Scene;

class GameObject final : public Object {
  struct PassKey {};

 public:
  GameObject(PassKey, Scene& scene, GameObject* parent, std::string name);
  // A new object of scene under parent (null: to become a root), with its transform attached;
  // the caller hands it to its owner (Scene::CreateObject, CreateChild).
  static std::shared_ptr<GameObject> Create(Scene& scene, GameObject* parent, std::string name,
                                            std::shared_ptr<Transform> transform);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }
  Engine& GetEngine() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Activation wakes and enables the components of every object that becomes active in the
  // hierarchy; deactivation disables them.
  void SetActive(bool active);
  // Destroy() was called; the object goes at the end of the frame.
  bool IsDestroyed() const { return destroyMarked_; }

  GameObject* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  // A new child whose transform is of this object's kind (rect under rect) unless one is given.
  GameObject& CreateChild(std::string name, std::shared_ptr<Transform> transform = nullptr);
  // Moves this object under newParent (null: the scene root). With worldPositionStays the
  // world pose is kept, otherwise the local values are.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // Takes child out of this object's children and hands over its ownership (a re-parenting
  // or the end-of-frame removal of a destroyed child).
  std::shared_ptr<GameObject> DetachChild(GameObject& child);
  // Moves this root, with its tree, into another scene (DontDestroyOnLoad).
  void MoveToScene(Scene& scene);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = MakeSceneObject<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), MakeCloner<T>());
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectOwn(found);
    return found;
  }

  // This object's and its descendants' components, depth first; inactive objects only on request.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  // Calls fn on each of them in the same order, without building a list.
  template <class T, class Fn>
  void ForEachComponentInChildren(Fn&& fn, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) fn(*t);
    }
    for (const auto& child : children_) child->ForEachComponentInChildren<T>(fn, includeInactive);
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // Every component, in the order added (the Transform first).
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // [SECTION] For the lifecycle driver only (see LifecycleKey).
  void AdoptComponent(LifecycleKey, std::shared_ptr<Component> component);
  void RemoveComponent(LifecycleKey, const Component& component);
  void MarkDestroyed(LifecycleKey) { destroyMarked_ = true; }

 private:
  template <class T>
  static Component::Cloner MakeCloner() {
    if constexpr (std::is_copy_constructible_v<T>) {
      return
          [](const Component& c) -> std::shared_ptr<Component> { return MakeSceneObject<T>(static_cast<const T&>(c)); };
    } else {
      return nullptr;
    }
  }
  void Attach(std::shared_ptr<Component> component, Component::Cloner cloner);
  void SetSceneOfTree(Scene& scene);

  template <class T>
  void CollectOwn(std::vector<T*>& found) const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
  }

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    ForEachComponentInChildren<T>([&found](T& t) { found.push_back(&t); }, includeInactive);
  }

  Scene* scene_;                  // the scene whose graph holds this object
  GameObject* parent_ = nullptr;  // owner when not a root
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyMarked_ = false;
  Transform* transform_ = nullptr;                      // components_[0]
  std::vector<std::shared_ptr<Component>> components_;  // owned
  std::vector<std::shared_ptr<GameObject>> children_;   // owned
};

}  // namespace nibblewick::engine
