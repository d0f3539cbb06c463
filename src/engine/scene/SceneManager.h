// SceneManager.h: the build-indexed scene registry and single-mode loading. An asynchronous
// load takes kLoadFrames frames of progress, then unloads every loaded scene except the
// persistent one, builds the new scene and raises sceneLoaded. Owned by the Engine.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Event.h"

namespace nibblewick::engine {

class Engine;
class GameObject;
class Scene;

// Progress of one asynchronous load. Waiters hold it as const and only read it; the manager
// that queued the load advances it.
class AsyncOperation {
 public:
  AsyncOperation(int buildIndex, int frames) : buildIndex_(buildIndex), framesLeft_(frames), frames_(frames) {}

  float Progress() const { return progress_; }  // 0 to 0.9 while loading, 1 when done
  bool IsDone() const { return done_; }
  int BuildIndex() const { return buildIndex_; }

  // One frame of progress; true once the frames are used up and the scene is due.
  bool CountDownFrame();
  void Complete();

 private:
  int buildIndex_;
  int framesLeft_;
  int frames_;
  float progress_ = 0;
  bool done_ = false;
};

// Fills a freshly created, empty scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  static constexpr int kLoadFrames = 3;  // frames of progress before a load activates

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const { return builders_.count(buildIndex) != 0; }

  // Queues a single-mode load; throws ArgumentError for an unregistered index.
  std::shared_ptr<const AsyncOperation> LoadSceneAsync(int buildIndex);
  // Loads at once, unloading the other scenes first.
  void LoadScene(int buildIndex);

  // The scene loaded last; before any load, an empty scene named "Untitled".
  Scene& ActiveScene() const { return *scenes_.back(); }
  // Holds the objects marked to survive loads.
  Scene& PersistentScene() const { return *persistent_; }
  // Moves a root object (with its tree) into the persistent scene.
  void DontDestroyOnLoad(GameObject& root);
  // The persistent scene first, then the loaded scenes in load order.
  std::vector<Scene*> LoadedScenes() const;

  // Raised after a loaded scene was built and its objects woken.
  Event<Scene&> sceneLoaded;

  // Advances the pending load by one frame; the engine calls it once per frame.
  void Update();
  // Destroys every scene including the persistent one (engine shutdown).
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  void Activate(int buildIndex);
  void UnloadLoadedScenes();

  Engine& engine_;
  std::map<int, Entry> builders_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // never empty
  std::deque<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace nibblewick::engine
