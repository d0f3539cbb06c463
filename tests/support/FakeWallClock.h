// FakeWallClock.h: a wall clock that reads a time the test owns and moves by hand, so time
// away from play (forwards, backwards, a jump) is set rather than waited for.
#pragma once

#include "engine/devices/WallClock.h"

namespace nibblewick::testing {

class FakeWallClock final : public engine::WallClock {
 public:
  // now: seconds, owned by the test; must outlive the clock.
  explicit FakeWallClock(const double& now) : now_(now) {}
  double NowSeconds() const override { return now_; }

 private:
  const double& now_;
};

}  // namespace nibblewick::testing
