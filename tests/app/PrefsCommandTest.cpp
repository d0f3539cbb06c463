// PrefsCommandTest.cpp: the support tool's output, its edits and its exit codes.
#include "app/PrefsCommand.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "../platform/SqliteConnection.h"
#include "../platform/TempDir.h"
#include "platform/DataDirLock.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick::app {
namespace {

class PrefsCommandTest : public ::testing::Test {
 protected:
  struct Result {
    int code;
    std::string out;
    std::string err;
  };

  Result Run(std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(dir_.Path().string());
    std::ostringstream out, err;
    int code = RunPrefsCommand(args, out, err);
    return {code, out.str(), err.str()};
  }
  std::filesystem::path StoreFile() const { return dir_.Path() / "prefs.sqlite3"; }

  testing::TempDir dir_;
};

TEST_F(PrefsCommandTest, SetThenDumpListsEveryKeySortedWithKindAndValue) {
  EXPECT_EQ(Run({"set", "level_number", "int", "4"}).code, 0);
  EXPECT_EQ(Run({"set", "Speed_value", "float", "1.25"}).code, 0);
  EXPECT_EQ(Run({"set", "Termite_gametotalGameCoin", "string", "0.5-3"}).code, 0);
  EXPECT_EQ(Run({"set", "note", "string", "two\nlines\tand \\"}).code, 0);
  EXPECT_EQ(Run({"set", "level_index", "int", "-2"}).code, 0);
  Result dump = Run({"dump"});
  EXPECT_EQ(dump.code, 0) << dump.err;
  EXPECT_EQ(dump.out,
            "Speed_value\tfloat\t1.25\n"
            "Termite_gametotalGameCoin\tstring\t0.5-3\n"
            "level_index\tint\t-2\n"
            "level_number\tint\t4\n"
            "note\tstring\ttwo\\nlines\\tand \\\\\n");
  platform::SqlitePreferencesStore store(StoreFile());
  EXPECT_EQ(store.GetString("note", ""), "two\nlines\tand \\");
}

TEST_F(PrefsCommandTest, GetPrintsOneKeyAndDeleteRemovesIt) {
  Run({"set", "level_index", "int", "3"});
  Result get = Run({"get", "level_index"});
  EXPECT_EQ(get.code, 0);
  EXPECT_EQ(get.out, "level_index\tint\t3\n");
  EXPECT_EQ(Run({"delete", "level_index"}).code, 0);
  Result again = Run({"get", "level_index"});
  EXPECT_EQ(again.code, 1);
  EXPECT_NE(again.err.find("no key \"level_index\""), std::string::npos) << again.err;
  EXPECT_EQ(Run({"delete", "level_index"}).code, 1);
}

TEST_F(PrefsCommandTest, BadArgumentsGiveOneErrorLineAndCodeTwo) {
  Run({"set", "k", "int", "1"});
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"get"},
      {"set", "k", "int"},
      {"set", "k", "double", "1"},
      {"set", "k", "int", "1.5"},
      {"set", "k", "int", "99999999999"},
      {"set", "k", "float", "fast"},
      {"dump", "--bogus"},
      {"set", "k", "float", "nan"},
      {"set", "k", "float", "-inf"},
      {"set", "k", "string", "--", "-5-3", "extra"},
      {"set", "k", "string", "v", "--", "w"},
  };
  for (const auto& args : cases) {
    Result result = Run(args);
    std::string shown = args.empty() ? "(none)" : args[0] + (args.size() > 1 ? " " + args.back() : "");
    EXPECT_EQ(result.code, 2) << shown;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << shown << ": " << result.err;
    EXPECT_TRUE(result.out.empty()) << shown;
  }
  platform::SqlitePreferencesStore store(StoreFile());
  EXPECT_EQ(store.GetInt("k", 0), 1);
}

TEST_F(PrefsCommandTest, AnUnknownActionIsNamed) {
  Result result = Run({"bogus"});
  EXPECT_EQ(result.code, 2);
  EXPECT_NE(result.err.find("unknown action \"bogus\""), std::string::npos) << result.err;
}

// The order the help suggests: the value after "--", the data dir after the value.
TEST_F(PrefsCommandTest, AValueAfterTheSeparatorLeavesTheLaterOptionsOptions) {
  for (const char* value : {"-5-3", "--data-dir", "--"}) {
    ASSERT_EQ(Run({"set", "coins", "string", "--", value}).code, 0) << value;
    EXPECT_EQ(Run({"get", "coins"}).out, std::string("coins\tstring\t") + value + "\n");
  }
}

TEST_F(PrefsCommandTest, ReadingNeedsNoWriteAccess) {
  Run({"set", "level_number", "int", "7"});
  testing::SqliteConnection writer(StoreFile());
  writer.Exec("BEGIN IMMEDIATE");
  EXPECT_EQ(Run({"dump"}).out, "level_number\tint\t7\n");
  EXPECT_EQ(Run({"get", "level_number"}).out, "level_number\tint\t7\n");
}

TEST_F(PrefsCommandTest, ReadingAMissingStoreCreatesNothing) {
  std::filesystem::remove(StoreFile());
  for (const char* action : {"dump", "get"}) {
    std::vector<std::string> args{action};
    if (std::string(action) == "get") args.push_back("k");
    Result result = Run(args);
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("no such file"), std::string::npos) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

// A running game holds the data dir's lock and writes its own values over an edit: edits are
// refused with one line while it runs, reads go on, and the edit works once the game has quit.
TEST_F(PrefsCommandTest, EditsAreRefusedWhileAGameHoldsTheDataDir) {
  Run({"set", "level_number", "int", "7"});
  std::string lockError;
  auto game = platform::DataDirLock::Acquire(dir_.Path(), lockError);
  ASSERT_NE(game, nullptr) << lockError;

  for (const std::vector<std::string>& edit : {std::vector<std::string>{"set", "level_number", "int", "9"},
                                               std::vector<std::string>{"delete", "level_number"}}) {
    SCOPED_TRACE(edit.front());
    Result result = Run(edit);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("in use by another running game"), std::string::npos) << result.err;
  }
  EXPECT_EQ(Run({"get", "level_number"}).out, "level_number\tint\t7\n");
  EXPECT_EQ(Run({"dump"}).code, 0);

  game.reset();
  EXPECT_EQ(Run({"set", "level_number", "int", "9"}).code, 0);
  EXPECT_EQ(Run({"get", "level_number"}).out, "level_number\tint\t9\n");
}

}  // namespace
}  // namespace nibblewick::app
