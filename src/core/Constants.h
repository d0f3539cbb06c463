// Constants.h: game-wide switches and texts.
#pragma once

#include <string>

#include "engine/diagnostics/TestMode.h"

namespace nibblewick {

struct Constants {
  // Debug switch: when set, the loading screen shows the build and analytics echo every event
  // to the log. The build-wide flag of engine/TestMode.h.
  static bool& TEST_MODE() { return engine::TestMode(); }
  static constexpr const char* AB_TEST_DEFAULT_VALUE = "ab_default";
  // The A/B variant the bound run received from remote configuration.
  static std::string& AB_TEST_REMOTE_VALUE();
};

}  // namespace nibblewick
