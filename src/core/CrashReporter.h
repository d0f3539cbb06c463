// CrashReporter.h: where caught set-up errors are reported besides the log. Until an upload
// backend is installed, reports go to the error log with a marker, so none is lost silently.
#pragma once

#include <functional>
#include <string>

namespace nibblewick {

class CrashReporter {
 public:
  // Reports a non-fatal error with its message.
  static void RecordException(const std::string& message);
  // Replaces where reports go (a backend, or a test's recorder); empty restores the log.
  static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace nibblewick
