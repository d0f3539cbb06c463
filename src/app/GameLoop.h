// GameLoop.h: the frames of a game shown on a front end. The host calls Frame once per display
// refresh (a desktop loop that paces itself, a browser's animation frame, a phone's view) until
// it answers false; each frame runs, in order:
//   1. the front end's input poll (pointers into the engine; close, back and keys here)
//   2. back presses to the quit question, keys to the developer actions (--dev)
//   3. Engine::Step by the real time since the last frame (capped, so a stall is not replayed)
//   4. the hosted services' transfers move on
//   5. the renderer draws; on the --screenshot frame the picture is written and the game stops
//   6. the front end presents
// Owned by the host, beside the options, the engine and the front end it borrows for its whole
// life.
#pragma once

#include <chrono>
#include <cstdint>

#include "app/CommandLine.h"
#include "engine/frontend/FrameInput.h"
#include "ui/QuitPrompt.h"

namespace nibblewick::engine {
class Engine;
class FrontEnd;
}  // namespace nibblewick::engine

namespace nibblewick::app {

class GameLoop {
 public:
  GameLoop(const Options& options, engine::Engine& engine, engine::FrontEnd& front);

  // One frame as above; false once the game should stop (a limit of the command line, the
  // window closed, the quit question answered Yes, the screenshot written, a stop signal).
  bool Frame();
  // Called once after the last frame: logs how long the frames worked and returns the exit
  // code: 0, or 2 when the screenshot could not be written or the game stopped before its frame.
  int Finish() const;

 private:
  using Clock = std::chrono::steady_clock;

  void HandleInput();
  bool TakeScreenshot();

  const Options& options_;
  engine::Engine& engine_;
  engine::FrontEnd& front_;
  QuitPrompt quitPrompt_;
  engine::FrameInput input_;
  Clock::time_point last_;
  std::int64_t drawn_ = 0;
  Clock::duration busy_{};  // time spent in frames, without the host's pacing
  bool stopping_ = false;
  int screenshotExit_ = -1;  // the screenshot's outcome once taken: 0 written, 2 failed
};

}  // namespace nibblewick::app
