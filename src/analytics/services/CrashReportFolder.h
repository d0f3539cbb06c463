// CrashReportFolder.h: the crash reporter's local side. Non-fatal reports (CrashReporter) and
// fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, with the raw backtrace) become JSON
// files in crash/ of the data dir, also after a stack overflow of the main thread; the next
// start logs each report it finds once and moves it to crash/reported/.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace nibblewick::analytics {

class CrashReportFolder {
 public:
  // Logs reports of earlier runs, routes CrashReporter into the folder and installs the
  // fatal-signal handlers. Once per process (the app; tests in a child process).
  static void Install(const std::filesystem::path& dataDir, const std::string& version);
  // Logs each report in crash/ once and moves it to crash/reported/; what is not a regular
  // .json file (a folder, a link that leads nowhere) is logged and left. Returns how many moved.
  static std::size_t AnnounceEarlierReports(const std::filesystem::path& dataDir);
  // Writes crash/nonfatal-<uuid>.json; false when it cannot be written.
  static bool WriteNonFatal(const std::filesystem::path& dataDir, const std::string& version,
                            const std::string& message);
};

}  // namespace nibblewick::analytics
