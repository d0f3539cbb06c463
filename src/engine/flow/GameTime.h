// GameTime.h: the game clock. The engine advances it once per frame before anything runs;
// game code reads it and never the system clock, so fixed-step runs are reproducible.
#pragma once

#include <cstdint>

namespace nibblewick::engine {

// Clocks accumulate in double precision: float sums of 1/60 s drift after minutes of play, and
// waits of whole seconds must fall on the frame where the sum reaches them.
struct GameTime {
  double time = 0;                  // scaled seconds since start, this frame included
  float deltaTime = 0;              // scaled seconds of this frame
  double unscaledTime = 0;          // seconds since start, ignoring the time scale
  float unscaledDeltaTime = 0;      // seconds of this frame, ignoring the time scale
  float timeScale = 1;              // 0 pauses scaled time; 1 is real speed
  std::int64_t frameCount = 0;      // frames begun since start; the first frame is 1
  double realtimeSinceStartup = 0;  // unscaled seconds since start, in double precision

  // Called by the engine at the start of each frame with the frame's real duration.
  void Advance(float unscaledDt) {
    unscaledDeltaTime = unscaledDt;
    deltaTime = unscaledDt * timeScale;
    unscaledTime += unscaledDt;
    time += static_cast<double>(unscaledDt) * timeScale;
    realtimeSinceStartup += unscaledDt;
    ++frameCount;
  }
};

}  // namespace nibblewick::engine
