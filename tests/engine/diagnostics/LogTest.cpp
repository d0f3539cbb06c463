// Log levels, sinks and the file sink.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::engine {
namespace {

// Sends messages through the log and checks what comes out the other end: in a capturing sink, on
// stderr or in a file. The first three tests go through the static Log calls, so each sink they
// add stays registered until it is removed again. The later file tests write straight to a
// FileLogSink in a folder of their own and let it go out of scope before they read the file. A
// table test between them pins the escaping and cutting of message text.
TEST(Log, LevelFiltersBeforeSinksAndNamesParse) {
  ScopedLogCapture capture;
  Log::SetLevel(LogLevel::Warning);
  Log::Info("hidden");
  Log::Warning("shown");
  // The level is set through a static call, not on the capture, so it goes back to Info, the level
  // the next test's "chatter" line needs.
  Log::SetLevel(LogLevel::Info);
  EXPECT_EQ(capture.Sink().Lines().size(), 1u);
  EXPECT_TRUE(capture.Sink().Has(LogLevel::Warning, "shown"));
  LogLevel level = LogLevel::Info;
  EXPECT_TRUE(ParseLogLevel("error", level));
  EXPECT_EQ(level, LogLevel::Error);
  EXPECT_FALSE(ParseLogLevel("loud", level));
}

// The console shows lines from its own level up, and never the game's flow records, which the
// other sinks take at their level.
TEST(Log, TheConsoleShowsItsLevelAndUpButNoFlowRecords) {
  ScopedLogCapture capture;
  auto console = std::make_shared<ConsoleLogSink>();
  Log::AddSink(console);
  ::testing::internal::CaptureStderr();
  Log::Info("chatter");
  Log::Warning("the disk is nearly full");
  // Sent at Error, above the console's level, so only its being a flow record can keep it off the
  // console.
  Log::Record(LogLevel::Error, "Game Finished");
  Log::Error("cannot open the font");
  // Fetching the text also ends the capture, so each CaptureStderr is paired with one fetch.
  const std::string shown = ::testing::internal::GetCapturedStderr();
  Log::RemoveSink(console);
  EXPECT_EQ(shown, "[warning] the disk is nearly full\n[error] cannot open the font\n");
  // The capture proves that both lines missing from the console did pass through the log.
  EXPECT_TRUE(capture.Sink().Has(LogLevel::Info, "chatter"));
  EXPECT_TRUE(capture.Sink().Has(LogLevel::Error, "Game Finished"));

  auto chatty = std::make_shared<ConsoleLogSink>(LogLevel::Info);
  Log::AddSink(chatty);
  ::testing::internal::CaptureStderr();
  Log::Info("chatter");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] chatter\n");
  Log::RemoveSink(chatty);
}

TEST(Log, FileSinkAppendsTimeStampedLinesAndCreatesItsFolder) {
  const auto dir = std::filesystem::temp_directory_path() / ("nw-log-" + std::to_string(::getpid()));
  // Neither the folder nor "logs" below it exists yet, so the sink has to create two levels.
  const auto path = dir / "logs" / "game.log";
  {
    auto sink = std::make_shared<FileLogSink>(path.string());
    Log::AddSink(sink);
    Log::Error("disk says hello");
    Log::RemoveSink(sink);
  }
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  // Searched for rather than compared whole, because the time stamp in front differs on each run.
  EXPECT_NE(line.find("[error] disk says hello"), std::string::npos);
  std::filesystem::remove_all(dir);
  // Folders cannot be created under /proc even by root, so this fails whatever rights the test
  // runs with.
  EXPECT_THROW(FileLogSink("/proc/nope/x.log"), Error);
}

TEST(Log, ShownTextIsOneLineAndCut) {
  struct Case {
    std::string message;
    std::string shown;
  };
  // A line break becomes a backslash and n, other control bytes become \x and two hex digits, and
  // UTF-8 bytes pass unchanged. The null case gives its length of 8 because a plain literal would
  // end at the null. The last case keeps 1000 of its ten million bytes and states the full size.
  const Case cases[] = {
      {"plain", "plain"},
      {"forged\n[error] line", "forged\\n[error] line"},
      {"clear \x1b[2J screen", "clear \\x1b[2J screen"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"tab\tand\rreturn", "tab\\x09and\\x0dreturn"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},
      {std::string(10'000'000, 'x'), std::string(1000, 'x') + "... (10000000 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableLogText(c.message), c.shown) << c.shown.substr(0, 40);
}

class LogFileTest : public ::testing::Test {
 protected:
  ~LogFileTest() override { std::filesystem::remove_all(dir_); }
  // Process id and test name together keep parallel runs and tests out of each other's folders.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("nw-log-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Must stay below dir_: members are initialised in order of declaration and this one is built
  // from it.
  std::string path_ = (dir_ / "game.log").string();
};

TEST_F(LogFileTest, AMessageWithLineBreaksStaysOneLine) {
  {
    FileLogSink sink(path_);
    // The second half imitates a complete record; written raw, it would give the file two line
    // breaks instead of one.
    sink.Write(LogLevel::Error, "value \"a\n2026-01-01 00:00:00 [error] forged\"");
  }
  std::ifstream in(path_);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST_F(LogFileTest, AFullFileIsKeptAsTheOneOldFileAndANewOneStarts) {
  const std::string line(900, 'y');
  {
    FileLogSink sink(path_);
    for (int i = 0; i < 2500; ++i) sink.Write(LogLevel::Info, line);  // about 2.3 MB
  }
  EXPECT_LE(std::filesystem::file_size(path_), FileLogSink::kLongestFile);
  EXPECT_LE(std::filesystem::file_size(path_ + ".1"), FileLogSink::kLongestFile);
  // A line is 900 characters plus a short prefix, under 1000 bytes, so a file rotated only when
  // the next line no longer fits ends within 1000 bytes of the limit.
  EXPECT_GT(std::filesystem::file_size(path_ + ".1"), FileLogSink::kLongestFile - 1000);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".2"));
}

TEST_F(LogFileTest, AnOldFileThatCannotBeReplacedStillBoundsTheLogAndTheFileSaysWhy) {
  // A file cannot be renamed over a folder, so keeping the old log fails for any user.
  std::filesystem::create_directories(path_ + ".1");  // a folder where the old file goes
  const std::string line(900, 'y');
  {
    FileLogSink sink(path_);
    for (int i = 0; i < 4000; ++i) sink.Write(LogLevel::Info, line);  // about 3.7 MB: three rotations
  }
  EXPECT_LE(std::filesystem::file_size(path_), FileLogSink::kLongestFile);
  EXPECT_TRUE(std::filesystem::is_directory(path_ + ".1")) << "the folder is left as it was";
  std::ifstream in(path_);
  std::string first;
  std::getline(in, first);
  EXPECT_NE(first.find("[warning] cannot keep the full log as " + path_ + ".1 ("), std::string::npos) << first;
  // Reading resumes after the first line, so a match here would be a second warning.
  const std::string rest(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(rest.find("cannot keep"), std::string::npos) << "once per emptied file, not per line";
}

TEST_F(LogFileTest, APathThatIsNotARegularFileIsRefusedWithoutWaiting) {
  std::filesystem::create_directories(dir_);
  // Opening a FIFO for writing normally blocks until a reader appears, so a plain open would hang
  // the test here.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  // Braces are needed: with parentheses this would declare a variable named path_.
  EXPECT_THROW(FileLogSink{path_}, Error);
  std::filesystem::create_directories(dir_ / "folder.log");
  EXPECT_THROW(FileLogSink{(dir_ / "folder.log").string()}, Error);
}

}  // namespace
}  // namespace nibblewick::engine
