// RunLimits.cpp: the stop flag the signal handlers set and the command line's limits.
#include "app/RunLimits.h"

#include <atomic>

#include "core/GameManager.h"

namespace nibblewick::app {
namespace {

std::atomic<bool> stopRequested{false};

// Levels completed since the game manager appeared (after the splash and loading scenes): the
// stored level number only grows, one per completion.
int CompletedLevels() {
  const GameManager* manager = GameManager::Instance();
  return manager == nullptr ? 0 : manager->LevelNumber() - manager->FirstLevelNumber();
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
