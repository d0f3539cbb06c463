// RunLimits.cpp: the stop flag the signal handlers set and the command line's limits.
#include "app/RunLimits.h"

#include <atomic>
#include <optional>

#include "core/GameManager.h"

namespace nibblewick::app {
namespace {

std::atomic<bool> stopRequested{false};

// Levels completed since the game manager first appeared (after the splash and loading
// scenes): the stored level number only grows, one per completion.
int CompletedLevels() {
  static std::optional<int> startLevel;
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return 0;
  if (!startLevel) startLevel = manager->LevelNumber();
  return manager->LevelNumber() - *startLevel;
}

}  // namespace

void RequestStop() { stopRequested = true; }

bool StopRequested() { return stopRequested; }

bool NothingToPlay() {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->gameInfos.empty();
}

bool LimitReached(const Options& options, const engine::GameTime& time) {
  if (NothingToPlay()) return true;
  if (options.frames && time.frameCount >= *options.frames) return true;
  if (options.seconds && time.unscaledTime + 1e-4 >= *options.seconds) return true;
  if (options.levels && CompletedLevels() >= *options.levels) return true;
  return stopRequested;
}

}  // namespace nibblewick::app
