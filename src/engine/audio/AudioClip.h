// AudioClip.h: a sound: its name, length and mono samples at the device rate. Clips are
// synthesised by the game at start-up and shared by every source that plays them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nibblewick::engine {

struct AudioClip {
  static constexpr int kSampleRate = 44100;  // samples per second

  std::string name;
  std::shared_ptr<const std::vector<float>> samples;  // -1 to 1; may be empty for silent stand-ins
  float lengthSeconds = 0;

  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples);
  // A clip of the given length without samples, for tests and headless runs.
  static std::shared_ptr<const AudioClip> Silent(std::string name, float lengthSeconds);
};

}  // namespace nibblewick::engine
