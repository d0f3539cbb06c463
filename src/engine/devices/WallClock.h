// WallClock.h: the time of day as the game reads it, for what depends on time outside play
// (earnings while away). Game code reads it only through Engine::Clock(), so tests put a fake
// in its place and headless runs stay reproducible.
#pragma once

namespace nibblewick::engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds on this clock's own scale; only differences between two readings have meaning
  // (they may be negative when the clock was set back).
  virtual double NowSeconds() const = 0;
};

// The operating system's clock: seconds since 1970-01-01 UTC. The windowed game's clock.
class SystemWallClock final : public WallClock {
 public:
  double NowSeconds() const override;
};

// A clock that never moves: the engine's default, so a headless run (which never waits for the
// player) and every test see no time away, and read the same whatever the machine's clock does,
// unless they install another clock.
class StillWallClock final : public WallClock {
 public:
  double NowSeconds() const override { return 0; }
};

}  // namespace nibblewick::engine
