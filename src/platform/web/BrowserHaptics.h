// BrowserHaptics.h: the vibration facility over navigator.vibrate, where the browser has it
// (phones' Chrome and Firefox; not Safari, nor desktops, where it does nothing). A browser
// vibrates only after the player has touched the page; before that it ignores the call.
#pragma once

#include <vector>

#include "engine/devices/Haptics.h"

namespace nibblewick::platform {

class BrowserHaptics final : public engine::Haptics {
 public:
  // Asks the browser once whether it can vibrate.
  void Init() override;
  void Release() override { available_ = false; }
  void Play(engine::HapticPattern pattern) override;

  // The pattern as navigator.vibrate takes it: milliseconds on, off, on...
  static std::vector<int> VibrationOf(engine::HapticPattern pattern);

 private:
  bool available_ = false;
};

}  // namespace nibblewick::platform
