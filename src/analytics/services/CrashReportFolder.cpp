// CrashReportFolder.cpp: the fatal handler only makes async-signal-safe calls (open, write,
// close, backtrace after a warm-up call, raise) on buffers prepared at install time.
#include "analytics/services/CrashReportFolder.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>

#include <nlohmann/json.hpp>

#include "analytics/services/OutboxEvent.h"
#include "analytics/services/Uuid7.h"
#include "config/AtomicFile.h"
#include "core/CrashReporter.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::analytics {
namespace {

// Keeps crash reports as JSON files in the crash folder of the data dir, by two separate paths.
// Install first clears away what earlier runs left, so no report of this run is moved, then points
// the CrashReporter sink at WriteNonFatal, which is free to use the heap. Last it fills two static
// buffers and hooks the signals. OnFatalSignal reads those buffers and formats its numbers on the
// stack with Hex and Digits, because a signal handler must not allocate.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;

char fatalPath[4096];  // crash/fatal-<pid>.json, prepared at install
char fatalVersion[64];

std::int64_t UnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WriteText(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    // A write may take just part of the text, so the loop goes on from the first byte not yet
    // written. On an error the rest of this text is dropped and the handler carries on.
    const ssize_t n = ::write(fd, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Hex text of a number, into buffer (at least 19 bytes).
void Hex(std::uintptr_t value, char* buffer) {
  char digits[17];
  int count = 0;
  // Digits come out lowest first and are reversed below: 0x2f gives 'f', '2' and ends as "0x2f".
  // The loop body runs before its test, so 0 still gives "0x0".
  do {
    digits[count++] = "0123456789abcdef"[value & 0xF];
    value >>= 4;
  } while (value != 0 && count < 16);
  buffer[0] = '0';
  buffer[1] = 'x';
  for (int i = 0; i < count; ++i) buffer[2 + i] = digits[count - 1 - i];
  buffer[2 + count] = '\0';
}

// Decimal text of a small non-negative number.
void Digits(int value, char* buffer) {
  char reversed[12];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && count < 11);
  for (int i = 0; i < count; ++i) buffer[i] = reversed[count - 1 - i];
  buffer[count] = '\0';
}

extern "C" void OnFatalSignal(int signal) {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  const int fd = ::open(fatalPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    char number[24];
    WriteText(fd, "{\"type\":\"fatal\",\"signal\":");
    Digits(signal, number);
    WriteText(fd, number);
    WriteText(fd, ",\"version\":\"");
    WriteText(fd, fatalVersion);
    WriteText(fd, "\",\"backtrace\":[");
    for (int i = 0; i < count; ++i) {
      Hex(reinterpret_cast<std::uintptr_t>(frames[i]), number);
      // The comma goes in front of each frame but the first, so the array stays valid JSON for no
      // frames, one or many.
      WriteText(fd, i == 0 ? "\"" : ",\"");
      WriteText(fd, number);
      WriteText(fd, "\"");
    }
    WriteText(fd, "]}\n");
    ::fsync(fd);
    ::close(fd);
  }
  // With the default action back in place, raising the signal again ends the process by the signal
  // that started this, as its parent expects to see.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void LogEarlierReports(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto reported = folder / "reported";
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // The iterator does not descend, and the reported folder is not a regular file, so reports
    // moved there earlier are not logged again.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    engine::Log::Warning("a crash report from an earlier run is in " + entry.path().string());
    std::filesystem::create_directories(reported, ec);
    std::filesystem::rename(entry.path(), reported / entry.path().filename(), ec);
  }
}

}  // namespace

bool CrashReportFolder::WriteNonFatal(const std::filesystem::path& dataDir, const std::string& version,
                                      const std::string& message) {
  const std::int64_t ms = UnixMs();
  // One clock reading feeds both the id and the timestamp, so file names sort by the time written
  // inside.
  const std::string id = NewUuid7(ms);
  nlohmann::ordered_json report;
  report["type"] = "non-fatal";
  report["message"] = message;
  report["timestamp"] = IsoTimestamp(ms);
  report["version"] = version;
  std::string error;
  return config::WriteFileAtomically(dataDir / "crash" / ("nonfatal-" + id + ".json"), report.dump() + "\n", error);
}

void CrashReportFolder::Install(const std::filesystem::path& dataDir, const std::string& version) {
  const auto folder = dataDir / "crash";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  LogEarlierReports(folder);
  // Captures copies, because the sink is called long after Install's parameters are gone.
  CrashReporter::SetSink([dataDir, version](const std::string& message) {
    engine::Log::Error("non-fatal error reported: " + message);
    if (!WriteNonFatal(dataDir, version, message)) engine::Log::Warning("cannot write a crash report in crash/");
  });
  const std::string path = (folder / ("fatal-" + std::to_string(::getpid()) + ".json")).string();
  // Static storage starts as zeros and at most size - 1 bytes are copied, so the last byte remains
  // a terminator.
  std::strncpy(fatalPath, path.c_str(), sizeof fatalPath - 1);
  std::strncpy(fatalVersion, version.c_str(), sizeof fatalVersion - 1);
  void* warmUp[1];
  backtrace(warmUp, 1);  // loads the unwinder now, not inside the handler
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // A second signal of the same kind inside the handler meets the default action instead of
  // entering the handler again.
  action.sa_flags = SA_RESETHAND;
  // Hooked last: from here on the handler may run, and it needs both buffers filled.
  for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

}  // namespace nibblewick::analytics
