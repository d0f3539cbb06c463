// BrowserHaptics.cpp: a phone's motor has one strength, so the graded impacts differ in length
// and the notifications in rhythm.
#include "platform/web/BrowserHaptics.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, nibblewick_can_vibrate, (), {
  return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0;
});

// The pointer is a byte address in the module's memory, while HEAP32 counts 4-byte integers, hence
// the shift: address 1024 is index 256. Array.from copies the values into a plain array.
EM_JS(void, nibblewick_vibrate, (const int* milliseconds, int count), {
  navigator.vibrate(Array.from(HEAP32.subarray(milliseconds >> 2, (milliseconds >> 2) + count)));
});
// clang-format on

namespace nibblewick::platform {

std::vector<int> BrowserHaptics::VibrationOf(engine::HapticPattern pattern) {
  using engine::HapticPattern;
  switch (pattern) {
    case HapticPattern::LightImpact: return {15};
    case HapticPattern::MediumImpact: return {25};
    case HapticPattern::HeavyImpact: return {40};
    case HapticPattern::Selection: return {8};
    // Two pulses of 20 ms with a pause of 60 ms between them, 100 ms in all.
    case HapticPattern::Success: return {20, 60, 20};
    case HapticPattern::Warning: return {40, 80, 40};
    case HapticPattern::Failure: return {60, 60, 60, 60, 60};
    case HapticPattern::Default:
    case HapticPattern::Vibrate: return {250};
  }
  // Reached only by a value that matches none of the cases; it vibrates like Default.
  return {250};
}

void BrowserHaptics::Init() { available_ = nibblewick_can_vibrate() != 0; }

void BrowserHaptics::Play(engine::HapticPattern pattern) {
  // nibblewick_vibrate does not check for navigator.vibrate itself, so nothing may reach it before
  // Init has found the function, or after Release.
  if (!available_) return;
  const std::vector<int> vibration = VibrationOf(pattern);
  nibblewick_vibrate(vibration.data(), static_cast<int>(vibration.size()));
}

}  // namespace nibblewick::platform
