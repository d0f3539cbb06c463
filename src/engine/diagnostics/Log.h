// Log.h: the engine log. Lines go to every installed sink (console, file, capture for tests).
// The log is process-wide because static facades (currency parsing, the store facade) write
// to it without an engine at hand; sinks are installed by the app or by a test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nibblewick::engine {

enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Text of a level as written by the sinks and accepted by --log-level.
std::string_view LogLevelName(LogLevel level);
// Parses "debug", "info", "warning" or "error"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& level);

// Receives every line at or above the log's level. Called on the thread that logged.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
  // Whether the sink takes the game's flow records (see Log::Record).
  virtual bool TakesRecords() const { return true; }
};

// A message as the console and the file show it: on one line, with control bytes written as
// escapes (a "\n" in a saved value could forge log lines, an ESC drive the terminal), and cut
// to 1000 bytes (a damaged value can be megabytes long).
std::string PrintableLogText(std::string_view message);

class Log {
 public:
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);
  // A milestone of the game's flow ("Game Finished") kept at the level the log's readers know it
  // by, even where that level says more than the event is worth: the file keeps it, the console
  // leaves it out, since nothing went wrong for the person at the terminal.
  static void Record(LogLevel level, std::string_view message);

  // Lines below this level are dropped before reaching any sink. Default: Info.
  static void SetLevel(LogLevel level);
  static LogLevel Level();

  // The log shares ownership of installed sinks until they are removed.
  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
};

// Writes "[level] message" lines (see PrintableLogText) to standard error: the lines at or above
// its own level (the log's level still drops lines before any sink), and no flow records.
class ConsoleLogSink : public LogSink {
 public:
  static constexpr LogLevel kDefaultLevel = LogLevel::Warning;

  explicit ConsoleLogSink(LogLevel level = kDefaultLevel) : level_(level) {}
  void Write(LogLevel level, std::string_view message) override;
  bool TakesRecords() const override { return false; }

 private:
  LogLevel level_;
};

// Appends time-stamped lines (see PrintableLogText) to a file, creating its folder; writes each line at once so a
// crash keeps everything logged before it. A file that reaches kLongestFile is renamed to
// PATH.1 (replacing the older one) and a new file is started; when PATH.1 cannot be replaced
// the full file is emptied instead, and its first line then says why.
class FileLogSink : public LogSink {
 public:
  static constexpr std::uintmax_t kLongestFile = std::uintmax_t{1024} * 1024;  // bytes

  // Throws engine::Error when the file cannot be opened for appending or is not a regular file.
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;
  void Write(LogLevel level, std::string_view message) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Keeps every line in memory; tests install one to check what was logged.
class CaptureLogSink : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string message;
  };
  void Write(LogLevel level, std::string_view message) override;
  const std::vector<Line>& Lines() const { return lines_; }
  // True when some line of this level has exactly this text.
  bool Has(LogLevel level, std::string_view message) const;
  // True when some line of this level contains this text.
  bool HasContaining(LogLevel level, std::string_view part) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};

// Installs a capture sink for the lifetime of the object (tests).
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CaptureLogSink& Sink() { return *sink_; }

 private:
  std::shared_ptr<CaptureLogSink> sink_;
};

}  // namespace nibblewick::engine
