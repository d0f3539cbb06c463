// RunReport.h: what a headless run tells the person who started it. On a terminal one progress
// line (level, mini-game, progress, coins, game time) is redrawn in place; into a file or a pipe
// goes one line per completed level instead, stable enough for scripts to compare runs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "engine/flow/GameTime.h"

namespace nibblewick {
class GameManager;
}

namespace nibblewick::app {

class RunReport {
 public:
  // `out` stays owned by the caller; whether it is a terminal decides the form.
  explicit RunReport(std::FILE* out);

  // Called after every frame.
  void AfterFrame(const engine::GameTime& time);
  // Called once after the last frame: ends the progress line.
  void Finish();

 private:
  static constexpr std::int64_t kFramesPerRedraw = 30;  // a redraw twice a second of game time

  void ReportCompletion(GameManager& manager, int levelNumber);
  void DrawProgress(GameManager& manager, const engine::GameTime& time);

  std::FILE* out_;
  bool terminal_;
  bool drawn_ = false;                  // a progress line is on screen
  std::optional<int> lastLevelNumber_;  // the manager's level number at the previous frame
};

}  // namespace nibblewick::app
