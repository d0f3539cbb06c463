// GameStatus.h: what the web page publishes of the running game for its tests and benchmark
// (window.nibblewickStatus, documented in web/index.html): the frame, the level and mini-game,
// the coins, the camera's zoom and where the tutorial's button is, so a test drives the game by
// what it shows rather than by reading pixels. Plain C++ over the engine and the game flow.
#pragma once

#include <cstdint>
#include <string>

namespace nibblewick::engine {
class Engine;
}

namespace nibblewick::app {

struct PageState {
  float pixelRatio = 1;        // drawable pixels per CSS pixel
  bool contextLost = false;    // the WebGL context is gone for now
  std::string installId;       // the id analytics and remote configuration know this browser by
  double firstPlayableMs = 0;  // from the start of the page's load to its first level in play; 0 before
};

// A mini-game is loaded and playing.
bool IsLevelInPlay();

// One JSON object; positions in CSS pixels. Fields a game not yet started has no value for
// (level, game, coins, zoom) are null.
std::string GameStatusJson(engine::Engine& engine, const PageState& page);

}  // namespace nibblewick::app
