// LoadingScene.h: the loading scene's component. When it starts it publishes working copies of
// the authored game data and performs the one-time reset; StartGame() (raised by the tracking-
// consent step) activates the service plugins, runs the remote-configuration fetch, loads the
// game scene and keeps its bar moving over the game scene until full, then removes itself.
// The bar and its percentage text update in the late-update phase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameDataWrapper.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace nibblewick {

class LoadingScene : public engine::Component {
 public:
  engine::Ref<engine::Text> text;                        // progress in percent
  std::vector<engine::Ref<engine::GameObject>> plugins;  // inactive service objects, activated by StartGame
  int sceneIndex = 1;                                    // build index of the game scene (set in the scene)
  // The authored records at first; the working copies once started.
  std::vector<std::shared_ptr<GameDataWrapper>> gameDataWrappers;
  std::shared_ptr<const engine::AsyncOperation> asyncOperation;  // the game scene's load while it runs
  engine::Ref<engine::Image> progress;                           // the filled bar
  float tempProgressForUI = 0;                                   // the bar's target while no load runs
  engine::Ref<engine::Text> debugText;                           // build line, test mode only

  // Starts the start-game routine.
  void StartGame();

  // The bar while the game scene loads: 20% to 99% with the load, never going back.
  static float LoadingFill(float currentFill, float loadProgress);
  // The bar otherwise: eased towards the target by the frame time, within [0, 1].
  static float EasedFill(float currentFill, float target, float deltaTime);
  // The fill as a whole percentage (halves to the even neighbour) followed by "%".
  static std::string PercentText(float fill);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine Prepare();
  engine::Routine StartGameRoutine();
  void ShowDebugLine();
  bool IsActiveSceneTheGame();
};

}  // namespace nibblewick
