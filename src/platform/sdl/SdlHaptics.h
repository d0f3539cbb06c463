// SdlHaptics.h: vibration through SDL's haptic rumble on the first device that has one (a game
// pad, a phone); without such a device every pattern is silently skipped. Installed by the
// window front end into the engine; Init and Release come from the vibration manager.
#pragma once

#include <SDL.h>

#include "engine/devices/Haptics.h"

namespace nibblewick::platform {

class SdlHaptics : public engine::Haptics {
 public:
  SdlHaptics() = default;
  ~SdlHaptics() override { Release(); }
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Init() override;
  void Release() override;
  void Play(engine::HapticPattern pattern) override;

 private:
  SDL_Haptic* device_ = nullptr;  // owned; null without a rumble device
  bool subsystemUp_ = false;
};

}  // namespace nibblewick::platform
