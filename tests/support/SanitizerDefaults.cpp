// SanitizerDefaults.cpp: the sanitizer options of every test binary, compiled in so that they hold
// however a test is started (CTest, a debugger, by hand). CTest's per-test ENVIRONMENT cannot carry
// them: test discovery splits that list at its semicolons and keeps only the first variable.

// The sanitizer runtimes look these hooks up by name; they must have C linkage and these names.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "detect_leaks=1";
}
extern "C" __attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
