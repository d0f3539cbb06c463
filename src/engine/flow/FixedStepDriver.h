// FixedStepDriver.h: runs an Engine frame after frame at a fixed step, as fast as the CPU
// allows. Serves headless runs and tests; the window front end steps with real frame times.
#pragma once

#include <cstdint>
#include <functional>

namespace nibblewick::engine {

class Engine;

class FixedStepDriver {
 public:
  static constexpr float kDefaultStep = 1.0f / 60.0f;  // seconds per frame

  explicit FixedStepDriver(Engine& engine, float step = kDefaultStep) : engine_(engine), step_(step) {}

  void RunFrames(std::int64_t frames);
  // Runs until `seconds` more of unscaled game time have passed.
  void RunSeconds(double seconds);
  // Runs until stop() answers true (checked before each frame) or maxFrames frames ran;
  // returns whether stop() answered true.
  bool RunUntil(const std::function<bool()>& stop, std::int64_t maxFrames);

 private:
  Engine& engine_;
  float step_;
};

}  // namespace nibblewick::engine
