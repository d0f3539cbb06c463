// MakeSingleton.h: a base for scene components of which exactly one instance is wanted.
// Derive as `class Foo : public MakeSingleton<Foo>`. The instance is held weakly: the scene owns
// it, and a destroyed instance is found or created anew on the next read.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

template <class T>
class MakeSingleton : public engine::Component {
 public:
  // The live instance; otherwise the first T found in the loaded scenes (every other T found is
  // destroyed), or, when there is none, a T on a new object named "GameObject".
  static T* Instance(engine::Engine& engine) {
    if (T* live = instance.Get()) return live;
    std::vector<T*> found = engine.FindObjectsOfType<T>();
    if (found.empty()) {
      instance = &engine.CreateObject("GameObject").template AddComponent<T>();
    } else {
      instance = found.front();
      for (auto it = found.begin() + 1; it != found.end(); ++it) engine.Destroy(**it);
    }
    return instance.Get();
  }

  // Ignored for null or a destroyed object.
  static void SetInstance(T* value) {
    engine::Ref<T> candidate(value);
    if (candidate.IsAlive()) instance = candidate;
  }

 protected:
  MakeSingleton() = default;

 private:
  static inline engine::Ref<T> instance;  // the T in use, per T
};

}  // namespace nibblewick
