// Scene.cpp: root object ownership.
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, std::shared_ptr<Transform> transform) {
  auto object = GameObject::Create(*this, nullptr, std::move(name),
                                   transform ? std::move(transform) : MakeSceneObject<Transform>());
  // The new root is listed only once Create has returned, so code running inside Create does not
  // find it in RootObjects() yet.
  roots_.push_back(object);
  return *object;
}

// A snapshot: roots may be added or taken while a caller loops over it, but its pointers keep no
// object alive.
std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& r : roots_) roots.push_back(r.get());
  return roots;
}

// The object must be one of this scene's roots.
std::shared_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
  // Moved out before the erase, which would otherwise drop this scene's share and could destroy
  // the object.
  std::shared_ptr<GameObject> taken = std::move(*it);
  roots_.erase(it);
  return taken;
}

// Appends, so an adopted root comes last in RootObjects().
void Scene::AdoptRoot(std::shared_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

}  // namespace nibblewick::engine
