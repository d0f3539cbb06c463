// CrashReportFolderTest.cpp: the crash folder as the next start finds it, odd entries
// included, and a stack overflow that still leaves its report. Each start runs in a child
// process, since the fatal handlers are the process's.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "analytics/services/CrashReportFolder.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::analytics {
namespace {

namespace fs = std::filesystem;

class CrashReportFolderTest : public ::testing::Test {
 protected:
  CrashReportFolderTest() {
    fs::remove_all(dataDir_);
    fs::create_directories(crash_);
  }
  ~CrashReportFolderTest() override { fs::remove_all(dataDir_); }

  // The child's wait status.
  static int InChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        body();
      } catch (...) {  // what would end the game's start; the child must not go on with the tests
        _exit(3);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  const fs::path dataDir_ =
      fs::temp_directory_path() / ("nibblewick-crash-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path crash_ = dataDir_ / "crash";
};

TEST_F(CrashReportFolderTest, OddEntriesAreLeftAndNamedWhileTheReportsAreAnnounced) {
  std::ofstream(crash_ / "fatal-1.json") << "{\"type\":\"fatal\"}\n";
  std::ofstream(dataDir_ / "elsewhere.json") << "{\"type\":\"non-fatal\"}\n";
  fs::create_symlink(dataDir_ / "elsewhere.json", crash_ / "linked.json");
  fs::create_symlink("loop.json", crash_ / "loop.json");
  fs::create_symlink("a.json", crash_ / "b.json");
  fs::create_symlink("b.json", crash_ / "a.json");
  fs::create_symlink(dataDir_ / "gone", crash_ / "dangling.json");
  fs::create_directories(crash_ / "folder.json");
  ASSERT_EQ(mkfifo((crash_ / "pipe.json").c_str(), 0600), 0);
  std::ofstream(crash_ / "notes.txt") << "not a report\n";

  // The start the game makes: before, the link loop threw out of the scan and every start ended.
  const int status = InChild([this] { CrashReportFolder::Install(dataDir_, "1.0"); });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

  for (const char* moved : {"fatal-1.json", "linked.json"}) {
    EXPECT_TRUE(fs::exists(crash_ / "reported" / moved)) << moved;
    EXPECT_FALSE(fs::exists(fs::symlink_status(crash_ / moved))) << moved;
  }
  for (const char* left : {"loop.json", "a.json", "b.json", "dangling.json", "folder.json", "pipe.json", "notes.txt"}) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(crash_ / left))) << left;
  }

  engine::ScopedLogCapture log;
  EXPECT_EQ(CrashReportFolder::AnnounceEarlierReports(dataDir_), 0u) << "each report is announced once";
  EXPECT_TRUE(log.Sink().HasContaining(engine::LogLevel::Warning,
                                       "crash/loop.json is not a crash report (Too many levels of symbolic links)"));
  EXPECT_TRUE(log.Sink().HasContaining(engine::LogLevel::Warning, "crash/folder.json is not a crash report"));
  EXPECT_FALSE(log.Sink().HasContaining(engine::LogLevel::Warning, "notes.txt"));
}

TEST_F(CrashReportFolderTest, ACrashFolderThatCannotBeListedIsNoReport) {
  fs::remove_all(crash_);
  std::ofstream(crash_) << "a file where the folder belongs\n";
  EXPECT_EQ(CrashReportFolder::AnnounceEarlierReports(dataDir_), 0u);
  fs::remove(crash_);
  fs::create_symlink("crash", crash_);
  EXPECT_EQ(CrashReportFolder::AnnounceEarlierReports(dataDir_), 0u);
}

volatile bool stopDescending = false;  // never set: keeps the descent from being proven endless

int Descend(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (stopDescending) return frame[0];
  return Descend(depth + 1) + frame[0];
}

TEST_F(CrashReportFolderTest, AStackOverflowStillLeavesAFatalReport) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CrashReportFolder::Install(dataDir_, "2.0");
    _exit(Descend(0));
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "wait status " << status;

  const fs::path report = crash_ / ("fatal-" + std::to_string(child) + ".json");
  ASSERT_TRUE(fs::exists(report)) << "no report after the overflow";
  std::ifstream in(report);
  const auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["type"], "fatal");
  EXPECT_EQ(j["signal"], SIGSEGV);
  EXPECT_EQ(j["version"], "2.0");
  EXPECT_FALSE(j["backtrace"].empty());
}

}  // namespace
}  // namespace nibblewick::analytics
