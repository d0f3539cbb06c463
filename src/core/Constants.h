// Constants.h: game-wide switches and texts.
#pragma once

#include <string>

namespace nibblewick {

struct Constants {
  // Debug switch: when set, the loading screen shows the build and analytics echo every event
  // to the log. Set from the operator settings file, false otherwise.
  static bool& TEST_MODE() {
    static bool testMode = false;
    return testMode;
  }
  static constexpr const char* AB_TEST_DEFAULT_VALUE = "ab_default";
  // The A/B variant received from remote configuration.
  static std::string& AB_TEST_REMOTE_VALUE() {
    static std::string value = AB_TEST_DEFAULT_VALUE;
    return value;
  }
};

}  // namespace nibblewick
