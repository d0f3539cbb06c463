// Log.cpp: the process-wide sink list and the three sinks.
#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/Errors.h"

namespace nibblewick::engine {
namespace {

// Passes each message at or above a shared level to a list of shared sinks, which print to stderr,
// append to a file or keep lines in memory. One mutex guards both the level and the list and stays
// locked while sinks write, so messages from different threads reach them one at a time.
// ScopedLogCapture adds a memory sink for its own lifetime.
struct LogState {
  std::mutex mutex;  // Log may be called from any thread (sinks run on the caller's)
  LogLevel level = LogLevel::Info;
  std::vector<std::shared_ptr<LogSink>> sinks;
};

LogState& State() {
  // Built on first use, so logging works even during the start-up of other static objects.
  static LogState state;
  return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enum.
  return "info";
}

// Matches the lower-case names exactly, so "Warning" is refused; on failure level keeps its old
// value.
bool ParseLogLevel(std::string_view text, LogLevel& level) {
  for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    if (text == LogLevelName(candidate)) {
      level = candidate;
      return true;
    }
  }
  return false;
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  // The mutex is not recursive: a sink's Write must not call back into Log.
  std::lock_guard lock(state.mutex);
  if (level < state.level) return;
  for (const auto& sink : state.sinks) sink->Write(level, message);
}

void Log::SetLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().level = level;
}

LogLevel Log::Level() {
  std::lock_guard lock(State().mutex);
  return State().level;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // Compares pointers, so it removes every entry for this one sink and leaves others alone; an
  // unknown sink changes nothing.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
  fmt::print(stderr, "[{}] {}\n", LogLevelName(level), message);
}

struct FileLogSink::Impl {
  std::ofstream out;
};

FileLogSink::FileLogSink(const std::string& path) : impl_(std::make_unique<Impl>()) {
  std::error_code ec;
  // The error code is ignored because a missing folder makes the open below fail, and a bare file
  // name has no folder to create.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  impl_->out.open(path, std::ios::app);
  if (!impl_->out) throw Error(fmt::format("cannot open log file {}", path));
}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
FileLogSink::~FileLogSink() = default;

void FileLogSink::Write(LogLevel level, std::string_view message) {
  auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  impl_->out << fmt::format("{:%Y-%m-%d %H:%M:%S} [{}] {}\n", now, LogLevelName(level), message);
  // Flushed per line so that the last messages are not left in the stream's buffer if the process
  // dies.
  impl_->out.flush();
}

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
  lines_.push_back({level, std::string(message)});
}

bool CaptureLogSink::Has(LogLevel level, std::string_view message) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.level == level && l.message == message; });
}

bool CaptureLogSink::HasContaining(LogLevel level, std::string_view part) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.message.find(part) != std::string::npos;
  });
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) {
  Log::AddSink(sink_);
}

// Removes its own sink by pointer, so nested captures can end in any order.
ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

}  // namespace nibblewick::engine
