// SettingsFileFuzzer.cpp: an operator settings file of any content. Reading gives settings or
// one format error; nothing else escapes, and what is read keeps to the documented ranges
// (and the social copy of the events never goes to the app's collector).
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/OperatorSettings.h"
#include "engine/diagnostics/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nibblewick::app::OperatorSettings settings;
  try {
    settings = nibblewick::app::ParseOperatorSettings(std::string(reinterpret_cast<const char*>(data), size), "f.json");
  } catch (const nibblewick::engine::FormatError&) {
    return 0;
  }
  const auto inRange = [](double seconds) { return seconds > 0 && seconds <= 300; };
  if (!inRange(settings.remoteConfigTimeoutSeconds) || !inRange(settings.platformWaitSeconds)) __builtin_trap();
  for (const auto* destination : {&settings.appAnalytics, &settings.socialAnalytics}) {
    if (destination->format != "posthog-batch" && destination->format != "ndjson") __builtin_trap();
  }
  const std::string& social = settings.socialAnalytics.endpoint;
  if (!social.empty() && social == settings.appAnalytics.endpoint) __builtin_trap();  // each event once
  return 0;
}
