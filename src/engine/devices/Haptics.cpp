// Haptics.cpp: the haptic patterns' names as text.
#include "engine/devices/Haptics.h"

namespace nibblewick::engine {

// Turns a pattern into a view of a string literal, which stays valid for the whole run.
std::string_view HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact: return "LightImpact";
    case HapticPattern::MediumImpact: return "MediumImpact";
    case HapticPattern::HeavyImpact: return "HeavyImpact";
    case HapticPattern::Selection: return "Selection";
    case HapticPattern::Success: return "Success";
    case HapticPattern::Warning: return "Warning";
    case HapticPattern::Failure: return "Failure";
    case HapticPattern::Default: return "Default";
    case HapticPattern::Vibrate: return "Vibrate";
  }
  // Reached only when the value matches no enumerator, such as 9 cast to HapticPattern.
  return "Default";
}

}  // namespace nibblewick::engine
