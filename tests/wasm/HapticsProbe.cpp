// HapticsProbe.cpp: the web build's vibration in a real browser (HapticsTest.mjs watches
// navigator.vibrate): initialises the facility, plays a notification and an impact, and sets
// window.hapticsProbe = {done: true} afterwards.
#include <emscripten/emscripten.h>

#include "platform/web/BrowserHaptics.h"

int main() {
  nibblewick::platform::BrowserHaptics haptics;
  haptics.Init();
  haptics.Play(nibblewick::engine::HapticPattern::Success);
  haptics.Play(nibblewick::engine::HapticPattern::LightImpact);
  emscripten_run_script("window.hapticsProbe = {done: true};");
  return 0;
}
