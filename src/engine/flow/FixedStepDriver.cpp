// FixedStepDriver.cpp: stepping the engine by frames, game seconds or until a condition holds.
#include "engine/flow/FixedStepDriver.h"

#include <cmath>

#include "engine/Engine.h"

namespace nibblewick::engine {

void FixedStepDriver::RunFrames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) engine_.Step(step_);
}

void FixedStepDriver::RunSeconds(double seconds) {
  // Counting frames instead of summing floats keeps the frame count exact: 1 s is 60 frames.
  RunFrames(static_cast<std::int64_t>(std::ceil(seconds / step_ - 1e-6)));
}

bool FixedStepDriver::RunUntil(const std::function<bool()>& stop, std::int64_t maxFrames) {
  for (std::int64_t i = 0; i < maxFrames; ++i) {
    if (stop()) return true;
    engine_.Step(step_);
  }
  return stop();
}

}  // namespace nibblewick::engine
