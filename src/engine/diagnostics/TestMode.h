// TestMode.h: the build-wide test-mode switch (a debug line on the loading screen, every
// delivered analytics event echoed to the log). Its start value is the NIBBLEWICK_TEST_MODE
// build option (off in release builds); the operator settings file can switch it on.
#pragma once

namespace nibblewick::engine {

// The one flag every reader shares. Main thread only.
bool& TestMode();

// Sets the flag for a scope and restores it after (tests).
class ScopedTestMode {
 public:
  explicit ScopedTestMode(bool on) : before_(TestMode()) { TestMode() = on; }
  ~ScopedTestMode() { TestMode() = before_; }
  ScopedTestMode(const ScopedTestMode&) = delete;
  ScopedTestMode& operator=(const ScopedTestMode&) = delete;

 private:
  bool before_;
};

}  // namespace nibblewick::engine
