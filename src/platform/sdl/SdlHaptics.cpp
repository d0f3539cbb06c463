// SdlHaptics.cpp: each pattern as one rumble of a strength and a length.
#include "platform/sdl/SdlHaptics.h"

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"

namespace nibblewick::platform {
namespace {

struct Rumble {
  float strength;  // 0 to 1
  Uint32 milliseconds;
};

// Stronger patterns also last longer within the impacts, from 0.3 for 20 ms to 0.9 for 40 ms. The
// final return covers a value outside the enumerators.
Rumble RumbleOf(engine::HapticPattern pattern) {
  using engine::HapticPattern;
  switch (pattern) {
    case HapticPattern::LightImpact: return {0.3f, 20};
    case HapticPattern::MediumImpact: return {0.55f, 30};
    case HapticPattern::HeavyImpact: return {0.9f, 40};
    case HapticPattern::Selection: return {0.2f, 10};
    case HapticPattern::Success: return {0.6f, 80};
    case HapticPattern::Warning: return {0.75f, 120};
    case HapticPattern::Failure: return {1.0f, 160};
    case HapticPattern::Default:
    case HapticPattern::Vibrate: return {0.8f, 250};
  }
  return {0.8f, 250};
}

}  // namespace

void SdlHaptics::Init() {
  // Once the subsystem is up, a repeated call does nothing, even if no device was found, so its
  // start is not counted twice. After a failed start the next call tries again.
  if (device_ != nullptr || subsystemUp_) return;
  subsystemUp_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  // Finding no device leaves the subsystem up with device_ null: Play then skips, and Release
  // still shuts the subsystem down.
  if (!subsystemUp_ || SDL_NumHaptics() <= 0) return;
  device_ = SDL_HapticOpen(0);
  if (device_ != nullptr && SDL_HapticRumbleInit(device_) != 0) {
    engine::Log::Info(fmt::format("haptic device without rumble ({}): no vibration", SDL_GetError()));
    SDL_HapticClose(device_);
    device_ = nullptr;
  }
}

// The device closes before its subsystem quits. Both fields are reset, so the destructor may
// follow an explicit Release, and Init may start over.
void SdlHaptics::Release() {
  if (device_ != nullptr) SDL_HapticClose(device_);
  device_ = nullptr;
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  subsystemUp_ = false;
}

void SdlHaptics::Play(engine::HapticPattern pattern) {
  if (device_ == nullptr) return;
  const Rumble rumble = RumbleOf(pattern);
  SDL_HapticRumblePlay(device_, rumble.strength, rumble.milliseconds);
}

}  // namespace nibblewick::platform
