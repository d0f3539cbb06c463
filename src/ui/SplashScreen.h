// SplashScreen.h: the first scene's component: one second after it starts, the loading scene
// (build index 1) replaces the splash.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick {

class SplashScreen : public engine::Component {
 public:
  static constexpr int kLoadingSceneIndex = 1;
  static constexpr float kDelaySeconds = 1;

  // Schedules LoadScene() after one second.
  void LoadGame();
  // Single-mode load of the loading scene.
  void LoadScene();

 protected:
  void Start() override { LoadGame(); }
};

}  // namespace nibblewick
