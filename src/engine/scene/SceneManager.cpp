// SceneManager.cpp: registry, load queue and single-mode activation.
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/internal/Lifecycle.h"

namespace nibblewick::engine {

// Loads registered scenes either at once through LoadScene or after a countdown driven by Update.
// Both paths end in Activate, which clears the earlier scenes, runs the builder and raises
// sceneLoaded. The persistent scene sits in its own member, outside scenes_, so a load leaves it
// alone.
bool AsyncOperation::CountDownFrame() {
  if (--framesLeft_ <= 0) return true;
  // With 3 frames the first two calls set 0.3 and 0.6; the third returns true and leaves 0.6 in
  // place until Complete sets 1.
  progress_ = 0.9f * static_cast<float>(frames_ - framesLeft_) / static_cast<float>(frames_);
  return false;
}

void AsyncOperation::Complete() {
  progress_ = 1.0f;
  done_ = true;
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, -1, "DontDestroyOnLoad")) {
  // This placeholder gives ActiveScene something to return before the first load.
  scenes_.push_back(std::make_unique<Scene>(engine, -1, "Untitled"));
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  builders_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!HasScene(buildIndex)) throw ArgumentError(fmt::format("no scene with build index {}", buildIndex));
  auto op = std::make_shared<AsyncOperation>(buildIndex, kLoadFrames);
  pending_.push_back(op);
  return op;
}

void SceneManager::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) throw ArgumentError(fmt::format("no scene with build index {}", buildIndex));
  Activate(buildIndex);
}

// Only the front load counts down, so two loads queued together at 3 frames each activate on the
// third and sixth call.
void SceneManager::Update() {
  if (pending_.empty()) return;
  auto op = pending_.front();
  if (!op->CountDownFrame()) return;
  pending_.pop_front();
  Activate(op->BuildIndex());
  // Marked done after Activate, so a waiter that sees it finds the scene built and sceneLoaded
  // already raised.
  op->Complete();
}

void SceneManager::Activate(int buildIndex) {
  UnloadLoadedScenes();
  const Entry& entry = builders_.at(buildIndex);
  // The unload left scenes_ empty; adding the scene before its builder runs makes ActiveScene
  // return it during building.
  scenes_.push_back(std::make_unique<Scene>(engine_, buildIndex, entry.name));
  Scene& scene = *scenes_.back();
  entry.builder(scene);
  Log::Debug(fmt::format("scene {} ({}) loaded", entry.name, buildIndex));
  sceneLoaded.Raise(scene);
}

void SceneManager::UnloadLoadedScenes() {
  for (auto& scene : scenes_) {
    // RootObjects returns a separate list, so changes to the scene's own roots do not disturb this
    // loop.
    for (GameObject* root : scene->RootObjects()) Lifecycle::Destroying(*root);
  }
  scenes_.clear();
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
  if (root.Parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root objects");
    return;
  }
  root.MoveToScene(*persistent_);
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> all{persistent_.get()};
  for (const auto& s : scenes_) all.push_back(s.get());
  return all;
}

void SceneManager::UnloadAll() {
  pending_.clear();
  UnloadLoadedScenes();
  for (GameObject* root : persistent_->RootObjects()) Lifecycle::Destroying(*root);
  persistent_->ReleaseRoots();
  // Restores the rule that scenes_ holds at least one scene.
  scenes_.push_back(std::make_unique<Scene>(engine_, -1, "Untitled"));
}

}  // namespace nibblewick::engine
