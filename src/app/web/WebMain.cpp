// WebMain.cpp: the web build's host until the browser front end drives it: boots the game from
// the packaged game data and steps it once per animation frame, without drawing. It shows that
// the game's libraries run as WebAssembly; the page's status line gets the frame count.
#include <emscripten/emscripten.h>

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "core/GameDataJson.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "scenes/BootScenes.h"
#include "scenes/SceneRegistry.h"

namespace {

using namespace nibblewick;

std::unique_ptr<engine::Engine> game;

void StepFrame() { game->Step(engine::FixedStepDriver::kDefaultStep); }

}  // namespace

int main() {
  engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>());
  std::vector<std::shared_ptr<GameDataWrapper>> authored;
  try {
    for (GameDataWrapper& d : LoadGameDataFolder("/assets/data"))
      authored.push_back(std::make_shared<GameDataWrapper>(std::move(d)));
  } catch (const engine::Error& e) {
    engine::Log::Error(fmt::format("broken game data: {}", e.what()));
    return 2;
  }
  game = std::make_unique<engine::Engine>(1);
  scenes::RegisterBootScenes(game->Scenes(), std::move(authored));
  scenes::RegisterGameScenes(game->Scenes(), true);
  game->Scenes().LoadScene(scenes::kSplashSceneIndex);
  emscripten_set_main_loop(StepFrame, 0, false);
  return 0;
}
