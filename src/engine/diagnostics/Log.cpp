// Log.cpp: the process-wide sink list and the three sinks.
#include "engine/diagnostics/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::engine {
namespace {

struct LogState {
  std::mutex mutex;  // Log may be called from any thread (sinks run on the caller's)
  LogLevel level = LogLevel::Info;
  std::vector<std::shared_ptr<LogSink>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

// Longest message a sink receives, in bytes: a damaged value logged in full (megabytes) would
// bury every other line.
constexpr std::size_t kLongestMessage = 1000;

}  // namespace

std::string PrintableLogText(std::string_view message) {
  std::string line;
  line.reserve(std::min(message.size(), kLongestMessage));
  for (char c : message.substr(0, kLongestMessage)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      line += fmt::format("\\x{:02x}", byte);
    } else {
      line += c;
    }
  }
  if (message.size() > kLongestMessage) line += fmt::format("... ({} bytes)", message.size());
  return line;
}

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

bool ParseLogLevel(std::string_view text, LogLevel& level) {
  for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    if (text == LogLevelName(candidate)) {
      level = candidate;
      return true;
    }
  }
  return false;
}

namespace {

void WriteToSinks(LogLevel level, std::string_view message, bool record) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (level < state.level) return;
  for (const auto& sink : state.sinks) {
    if (!record || sink->TakesRecords()) sink->Write(level, message);
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) { WriteToSinks(level, message, false); }

void Log::Record(LogLevel level, std::string_view message) { WriteToSinks(level, message, true); }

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
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

// NOTE: written without fmt::print, which throws when the console is gone (a closed pipe);
// a log line that cannot be shown must not end the game.
void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
  if (level < level_) return;
  const std::string line = fmt::format("[{}] {}\n", LogLevelName(level), PrintableLogText(message));
  static_cast<void>(std::fwrite(line.data(), 1, line.size(), stderr));
}

struct FileLogSink::Impl {
  std::string path;
  int fd = -1;
  std::uintmax_t size = 0;  // bytes in the current file

  // NOTE: opened without blocking and only when a regular file: a FIFO put in its place
  // would otherwise stop start-up until something reads it.
  void Open(int extraFlags = 0) {
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | extraFlags, 0644);
    if (fd < 0) throw Error(fmt::format("cannot open log file {}: {}", path, std::strerror(errno)));
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      Close();
      throw Error(fmt::format("log file {} is not a regular file", path));
    }
    size = static_cast<std::uintmax_t>(info.st_size);
  }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  // The full file becomes the one old file kept; writing goes on in a new one. When it cannot
  // be kept (PATH.1 is a folder, say), the full file is emptied instead, so that the log stays
  // bounded either way; the reason is then returned, to open the emptied file with.
  std::optional<std::string> Rotate() {
    Close();
    std::error_code ec;
    std::filesystem::rename(path, path + ".1", ec);
    const bool kept = !ec || ec == std::errc::no_such_file_or_directory;  // gone: nothing to keep
    Open(kept ? 0 : O_TRUNC);
    if (kept) return std::nullopt;
    return fmt::format("cannot keep the full log as {}.1 ({}); the log starts again empty at each {} bytes", path,
                       ec.message(), kLongestFile);
  }
  void Append(const std::string& line) {
    if (fd < 0) return;
    // Each line is written whole and at once, so a crash keeps everything logged before it.
    const ssize_t written = ::write(fd, line.data(), line.size());
    if (written > 0) size += static_cast<std::uintmax_t>(written);
  }
};

namespace {

std::string FileLine(LogLevel level, std::string_view message) {
  auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%d %H:%M:%S} [{}] {}\n", now, LogLevelName(level), PrintableLogText(message));
}

}  // namespace

FileLogSink::FileLogSink(const std::string& path) : impl_(std::make_unique<Impl>()) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  impl_->path = path;
  impl_->Open();
}

FileLogSink::~FileLogSink() { impl_->Close(); }

void FileLogSink::Write(LogLevel level, std::string_view message) {
  const std::string line = FileLine(level, message);
  if (impl_->size > 0 && impl_->size + line.size() > kLongestFile) {
    try {
      if (const auto why = impl_->Rotate()) impl_->Append(FileLine(LogLevel::Warning, *why));
    } catch (const Error&) {
      return;  // the log is lost from here on, the game is not
    }
  }
  impl_->Append(line);
}

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
  lines_.push_back({level, std::string(message)});
}

bool CaptureLogSink::Has(LogLevel level, std::string_view message) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.level == level && l.message == message; });
}

bool CaptureLogSink::HasContaining(LogLevel level, std::string_view part) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.level == level && l.message.find(part) != std::string::npos; });
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) { Log::AddSink(sink_); }

ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

}  // namespace nibblewick::engine
