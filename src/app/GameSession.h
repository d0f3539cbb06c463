// GameSession.h: one run of the game from start to stop, whatever drives its frames: sets up the
// data dir, its lock and the log, the hosted services, the game data and the save store, makes
// the engine with the front end's devices (none headless) and loads the first scene; at the end
// saves as on a pause, delivers the last analytics events and shuts the services. The desktop
// host and the browser host both make one, then run frames on its engine.
#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace nibblewick::engine {
class Engine;
class FrontEnd;
}  // namespace nibblewick::engine

namespace nibblewick::app {

class GameSession {
 public:
  // front: the front end the game is shown on, borrowed for the session's life; null for a
  // headless run. Null after printing the one line that says why the game cannot start (an
  // unusable data dir, one locked by another run, broken game data, services that do not
  // start): the process then exits with 2.
  static std::unique_ptr<GameSession> Start(const Options& options, engine::FrontEnd* front);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& Engine();
  // Saves and shuts down as described above; returns exitCode, or 2 when the game data left
  // nothing to play. Called once, after the last frame.
  int Stop(int exitCode);

 private:
  struct State;
  explicit GameSession(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace nibblewick::app
