// The engine's wall clock: still unless the app installs another, so headless runs and tests see
// no time away; the system's clock reads the time of day.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Engine.h"
#include "engine/devices/WallClock.h"

namespace nibblewick::engine {
namespace {

TEST(WallClockTest, TheEnginesClockStandsStillWhateverTheFramesUntilAnotherIsInstalled) {
  Engine engine;
  const double before = engine.Clock().NowSeconds();
  for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60);
  EXPECT_EQ(engine.Clock().NowSeconds(), before);

  engine.SetWallClock(std::make_unique<SystemWallClock>());
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(engine.Clock().NowSeconds(), now, 5);
  engine.SetWallClock(nullptr);  // no clock: the one installed stays
  EXPECT_NEAR(engine.Clock().NowSeconds(), now, 5);
}

}  // namespace
}  // namespace nibblewick::engine
