// CrashReportFolder.h: the crash reporter's local side. Non-fatal reports (CrashReporter) and
// fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, with the raw backtrace) become JSON
// files in crash/ of the data dir; the next start logs each report it finds once and moves it
// to crash/reported/.
#pragma once

#include <filesystem>
#include <string>

namespace nibblewick::analytics {

class CrashReportFolder {
 public:
  // Logs reports of earlier runs, routes CrashReporter into the folder and installs the
  // fatal-signal handlers. Once per process (the app; tests in a child process).
  static void Install(const std::filesystem::path& dataDir, const std::string& version);
  // Writes crash/nonfatal-<uuid>.json; false when it cannot be written.
  static bool WriteNonFatal(const std::filesystem::path& dataDir, const std::string& version,
                            const std::string& message);
};

}  // namespace nibblewick::analytics
