// Haptics.h: the vibration facility: three graded impacts and four notification patterns,
// plus the device's plain vibration. The window front end installs a rumble device where one
// exists; NullHaptics does nothing and RecordingHaptics keeps what was played, for tests.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace nibblewick::engine {

enum class HapticPattern : std::uint8_t {
  LightImpact = 0,
  MediumImpact = 1,
  HeavyImpact = 2,
  Selection = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
  Default = 7,  // the device's plain vibration
  Vibrate = 8,  // the facility's default vibration
};

std::string_view HapticPatternName(HapticPattern pattern);

class Haptics {
 public:
  virtual ~Haptics() = default;
  // Prepares the platform's part of the facility (called by the vibration manager at start).
  virtual void Init() {}
  // Releases the platform's part (called when the vibration manager is disabled).
  virtual void Release() {}
  virtual void Play(HapticPattern pattern) = 0;
};

class NullHaptics : public Haptics {
 public:
  void Play(HapticPattern) override {}
};

class RecordingHaptics : public Haptics {
 public:
  void Play(HapticPattern pattern) override { played.push_back(pattern); }
  std::vector<HapticPattern> played;
};

}  // namespace nibblewick::engine
