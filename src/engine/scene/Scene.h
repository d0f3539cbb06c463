// Scene.h: one loaded scene: a build index, a name and the root objects it owns.
// Owned by the SceneManager; built by the scene's registered builder.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nibblewick::engine {

class Engine;
class GameObject;
class Transform;

class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int BuildIndex() const { return buildIndex_; }
  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return *engine_; }

  // A new active root object of this scene, woken at once; with a plain Transform unless a
  // transform (such as a RectTransform for a canvas) is given.
  GameObject& CreateObject(std::string name, std::shared_ptr<Transform> transform = nullptr);
  std::vector<GameObject*> RootObjects() const;

  // Root ownership, for the scene graph's own moves (GameObject::SetParent, MoveToScene) and the
  // end-of-frame removal: TakeRoot hands a root over, AdoptRoot takes one whose scene is this.
  std::shared_ptr<GameObject> TakeRoot(GameObject& object);
  void AdoptRoot(std::shared_ptr<GameObject> object);
  // Drops every root at once; the lifecycle has already run their OnDestroy (engine shutdown).
  void ReleaseRoots() { roots_.clear(); }

 private:
  Engine* engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;  // owned
};

}  // namespace nibblewick::engine
