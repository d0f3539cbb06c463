// Log levels, sinks and the file sink.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Errors.h"
#include "engine/Log.h"

namespace nibblewick::engine {
namespace {

// Checks that the level drops messages before they reach a sink, that level names parse, and that
// a file sink writes a readable line to disk.
TEST(Log, LevelFiltersBeforeSinksAndNamesParse) {
  ScopedLogCapture capture;
  Log::SetLevel(LogLevel::Warning);
  Log::Info("hidden");
  Log::Warning("shown");
  // The level is set on Log itself and not on the capture, so it is moved off Warning again before
  // the checks.
  Log::SetLevel(LogLevel::Info);
  EXPECT_EQ(capture.Sink().Lines().size(), 1u);
  EXPECT_TRUE(capture.Sink().Has(LogLevel::Warning, "shown"));
  LogLevel level = LogLevel::Info;
  EXPECT_TRUE(ParseLogLevel("error", level));
  EXPECT_EQ(level, LogLevel::Error);
  EXPECT_FALSE(ParseLogLevel("loud", level));
}

TEST(Log, FileSinkAppendsTimeStampedLinesAndCreatesItsFolder) {
  const auto dir = std::filesystem::temp_directory_path() / ("nw-log-" + std::to_string(::getpid()));
  const auto path = dir / "logs" / "game.log";
  {
    // This block ends the test's hold on the sink before the file is opened for reading.
    auto sink = std::make_shared<FileLogSink>(path.string());
    Log::AddSink(sink);
    Log::Error("disk says hello");
    Log::RemoveSink(sink);
  }
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  EXPECT_NE(line.find("[error] disk says hello"), std::string::npos);
  std::filesystem::remove_all(dir);
  EXPECT_THROW(FileLogSink("/proc/nope/x.log"), Error);
}

}  // namespace
}  // namespace nibblewick::engine
