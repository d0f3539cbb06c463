// GlDriverLeaks.cpp: the suppressions of tests/platform/sdl/lsan-gl-drivers.supp for test binaries
// that open a GL context themselves, compiled in like the other sanitizer defaults (the file itself
// is handed to the executables they start).

// The leak checker looks this hook up by name; it must have C linkage and this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}
