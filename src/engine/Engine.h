// Engine.h: owns every engine subsystem and runs one frame per Step. Tests make their own
// Engine; the app makes one. Frame order of Step(dt):
//   1. time advances
//   2. queued pointer input is dispatched to the UI (PointerInput), then an answer of the
//      clipboard that arrived since the last frame (Clipboard::Poll)
//   3. the pending scene load advances
//   4. Start of components not yet started, then Update, in the order they were enabled
//   5. routines whose wait is over resume
//   6. invocations that are due run
//   7. physics: fixed 1/60 s sub-steps of the frame's scaled time (PhysicsWorld), so tweens
//      and LateUpdate see where the bodies came to be this frame
//   8. tweens advance
//   9. LateUpdate
//  10. objects and components destroyed during the frame are removed
// No phase searches the scene: each walks a list that components join when enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Event.h"
#include "engine/flow/GameTime.h"
#include "engine/internal/ComponentList.h"
#include "engine/internal/LifecycleKey.h"
#include "engine/numbers/Random.h"
#include "engine/render/RenderLists.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace nibblewick {
class GameContext;
}

namespace nibblewick::engine {

class AudioDevice;
class Clipboard;
class Haptics;
class WallClock;
class PointerInput;
class RoutineScheduler;
class InvocationScheduler;
class PhysicsWorld;
class TweenManager;

class Engine {
 public:
  explicit Engine(std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame of unscaledDt seconds in the order documented above.
  void Step(float unscaledDt);

  const GameTime& Time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale; }
  Random& GetRandom() { return random_; }
  SceneManager& Scenes() { return *scenes_; }
  // The game context this engine plays for, owned beside it; null for an engine without one
  // (the engine's own tests). Components reach their run's game state through it.
  GameContext* Game() const { return game_; }
  void SetGame(GameContext* game) { game_ = game; }
  RoutineScheduler& Routines() { return *routines_; }
  InvocationScheduler& Invocations() { return *invocations_; }
  TweenManager& Tweens() { return *tweens_; }
  PhysicsWorld& Physics() { return *physics_; }
  const PhysicsWorld& Physics() const { return *physics_; }
  PointerInput& Pointers() { return *pointers_; }
  // What is drawn and hit-tested; the listed components keep it current.
  RenderLists& Renderables() { return renderLists_; }
  const RenderLists& Renderables() const { return renderLists_; }
  const Screen& GetScreen() const { return screen_; }
  void SetScreenSize(int width, int height) {
    screen_.width = width;
    screen_.height = height;
  }
  void SetSafeInsets(SafeInsets insets) { screen_.safeInsets = insets; }
  // The devices: null ones until the app installs real backends.
  AudioDevice& Audio() const { return *audio_; }
  void SetAudioDevice(std::unique_ptr<AudioDevice> device);
  Haptics& GetHaptics() const { return *haptics_; }
  void SetHaptics(std::unique_ptr<Haptics> haptics);
  // The time of day; a StillWallClock until the app installs the system's.
  const WallClock& Clock() const { return *clock_; }
  void SetWallClock(std::unique_ptr<WallClock> clock);
  // A MemoryClipboard until the front end installs the system's; null is ignored.
  Clipboard& GetClipboard() const { return *clipboard_; }
  void SetClipboard(std::unique_ptr<Clipboard> clipboard);

  // A new root object in the active scene.
  GameObject& CreateObject(std::string name);
  // Deep copy of original's tree under parent (null: a root of the active scene), woken at
  // once when active. The copy's name is the original's followed by "(Clone)".
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Marks the object (with its tree) or the component for removal at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& root) { scenes_->DontDestroyOnLoad(root); }

  // Search every loaded scene, persistent one first.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Scene* scene : scenes_->LoadedScenes()) {
      for (GameObject* root : scene->RootObjects()) {
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), part.begin(), part.end());
      }
    }
    return found;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // The app went to the background (true) or came back (false): every awake component hears
  // OnApplicationPause, then onApplicationPause is raised.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return paused_; }
  Event<bool> onApplicationPause;

  // The components each frame phase runs, joined and left by the lifecycle as they enable and
  // disable, start, are marked for destruction or turn out to have no such hook; each list
  // keeps the order of enabling.
  struct FramePhases {
    ComponentList<Component> starting;  // enabled, not yet started
    ComponentList<Component> updating;
    ComponentList<Component> lateUpdating;
  };
  FramePhases& Behaviours(LifecycleKey) { return behaviours_; }

 private:
  struct CloneJob;
  GameObject* FindFirst(const std::function<bool(const GameObject&)>& match) const;
  void RunUpdatePhase();
  void RunLateUpdatePhase();
  void FlushDestroyed();

  GameTime time_;
  Random random_;
  bool paused_ = false;
  GameContext* game_ = nullptr;  // not owned
  // The lists below come before scenes_: they outlive the components they list.
  std::unique_ptr<PhysicsWorld> physics_;
  RenderLists renderLists_;
  // Components with frame hooks (all but passive ones) while active and enabled: the update
  // phases walk these lists, not the scene.
  FramePhases behaviours_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<InvocationScheduler> invocations_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PointerInput> pointers_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Haptics> haptics_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<Clipboard> clipboard_;
  Screen screen_;
  std::vector<Ref<GameObject>> destroyedObjects_;  // marked this frame
  std::vector<Ref<Component>> destroyedComponents_;
  // The marks being flushed, swapped with the two above so that no frame allocates.
  std::vector<Ref<GameObject>> flushingObjects_;
  std::vector<Ref<Component>> flushingComponents_;
};

}  // namespace nibblewick::engine
