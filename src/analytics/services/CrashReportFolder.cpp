// CrashReportFolder.cpp: the fatal handler only makes async-signal-safe calls (open, write,
// close, backtrace after a warm-up call, raise) on buffers prepared at install time, and runs
// on a stack of its own: after a stack overflow the thread's stack has no room left for it.
#include "analytics/services/CrashReportFolder.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/services/OutboxEvent.h"
#include "analytics/services/Uuid7.h"
#include "config/AtomicFile.h"
#include "core/CrashReporter.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::analytics {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;
char fatalPath[4096];  // crash/fatal-<pid>.json, prepared at install
char fatalVersion[64];
#ifndef __EMSCRIPTEN__
constexpr std::size_t kHandlerStackBytes = std::size_t{256} << 10;  // sanitizer builds need far more than 8 KiB
alignas(16) char handlerStack[kHandlerStackBytes];                  // the main thread's alternate signal stack
#endif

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

// True when the entry is a report to announce; anything else named .json is logged and left.
bool IsReport(const std::filesystem::directory_entry& entry) {
  if (entry.path().extension() != ".json") return false;
  std::error_code ec;
  if (entry.is_regular_file(ec)) return true;
  engine::Log::Warning("crash/" + entry.path().filename().string() + " is not a crash report" +
                       (ec ? " (" + ec.message() + ")" : std::string()) + "; it is left where it is");
  return false;
}

}  // namespace

// NOTE: every call takes an error code: the folder is outside input (a link loop, a file
// where a folder belongs), and the scan runs at every start, so a throw here stops every start.
std::size_t CrashReportFolder::AnnounceEarlierReports(const std::filesystem::path& dataDir) {
  const auto folder = dataDir / "crash";
  const auto reported = folder / "reported";
  std::vector<std::filesystem::path> reports;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsReport(*it)) reports.push_back(it->path());
  }
  std::size_t moved = 0;
  for (const auto& report : reports) {
    engine::Log::Warning("a crash report from an earlier run is in " + report.string());
    std::filesystem::create_directories(reported, ec);
    std::filesystem::rename(report, reported / report.filename(), ec);
    if (!ec) ++moved;
  }
  return moved;
}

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
  AnnounceEarlierReports(dataDir);
  CrashReporter::SetSink([dataDir, version](const std::string& message) {
    engine::Log::Error("non-fatal error reported: " + message);
    if (!WriteNonFatal(dataDir, version, message)) engine::Log::Warning("cannot write a crash report in crash/");
  });
  const std::string path = (folder / ("fatal-" + std::to_string(::getpid()) + ".json")).string();
  std::strncpy(fatalPath, path.c_str(), sizeof fatalPath - 1);
  std::strncpy(fatalVersion, version.c_str(), sizeof fatalVersion - 1);
  void* warmUp[1];
  backtrace(warmUp, 1);  // loads the unwinder now, not inside the handler
  // NOTE: WebAssembly has neither fatal signals nor signal stacks: there a trap ends the program
  // and the page shows its own message.
#ifndef __EMSCRIPTEN__
  stack_t handlerStackInfo{};
  handlerStackInfo.ss_sp = handlerStack;
  handlerStackInfo.ss_size = sizeof handlerStack;
  if (sigaltstack(&handlerStackInfo, nullptr) != 0) {
    engine::Log::Warning("no stack of its own for the crash handler; a stack overflow leaves no report");
  }
#endif
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

}  // namespace nibblewick::analytics
