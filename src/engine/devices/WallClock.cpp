// WallClock.cpp
#include "engine/devices/WallClock.h"

#include <chrono>

namespace nibblewick::engine {

double SystemWallClock::NowSeconds() const {
  // Converting to a floating-point duration needs no duration_cast and keeps the fraction: 1500 ms
  // becomes 1.5.
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return sinceEpoch.count();
}

}  // namespace nibblewick::engine
