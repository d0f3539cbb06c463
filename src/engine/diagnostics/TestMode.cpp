// TestMode.cpp: NIBBLEWICK_TEST_MODE is defined for this file only, so switching the build
// option rebuilds nothing else.
#include "engine/diagnostics/TestMode.h"

namespace nibblewick::engine {

bool& TestMode() {
  static bool testMode = NIBBLEWICK_TEST_MODE != 0;
  return testMode;
}

}  // namespace nibblewick::engine
