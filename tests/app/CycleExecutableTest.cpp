// CycleExecutableTest.cpp: the real executable, from an empty data dir, lets the bot play one whole
// cycle of the four mini-games headless; the same seed replays the same moves, and a game killed
// in the middle of a level resumes that level.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildInfo.h"
#include "ExecutableRun.h"
#include "app/KillDrillStore.h"
#include "currency/IdleCurrency.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCycle = "--headless --autoplay --levels 4 --seed 7";
// The seed-7 cycle writes about 70 times in the termite level: this kill lands in the bug level.
constexpr int kWriteInTheBugLevel = 100;

class CycleExecutableTest : public ::testing::Test {
 protected:
  CycleExecutableTest() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~CycleExecutableTest() override { fs::remove_all(dir_); }

  fs::path Data(const std::string& name) const { return dir_ / name; }
  // The game's standard output; its log goes to a file beside it.
  int Play(const std::string& environment, const std::string& flags, const std::string& name) {
    return RunExecutable(environment, flags + " --data-dir " + Data(name).string() + " >" +
                                          Data(name + ".out").string() + " 2>" + Data(name + ".err").string());
  }

  const fs::path dir_ = fs::temp_directory_path() / ("nw-cycle-" + std::to_string(::getpid()));
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The analytics record's level events, in the order the game logged them.
std::vector<std::string> LevelEvents(const fs::path& dataDir) {
  std::vector<std::string> names;
  for (const std::string& line : Lines(ReadAll(dataDir / "analytics" / "events.ndjson"))) {
    const std::string name = nlohmann::json::parse(line).at("event");
    for (const char* suffix : {"_started", "_tuto_finished", "_completed"}) {
      if (name.ends_with(suffix)) names.push_back(name);
    }
  }
  return names;
}

TEST_F(CycleExecutableTest, TheBotPlaysTheFourGamesInOrderAndTheSameSeedMakesTheSameMoves) {
  ASSERT_EQ(Play("", kCycle, "first"), 0) << ReadAll(Data("first.err"));
  const std::string lines = ReadAll(Data("first.out"));
  const std::vector<std::string> levels = Lines(lines);
  const std::vector<std::string> games = {"Termite_game", "Bug_game", "Mosquito_game", "FliesGame"};
  ASSERT_EQ(levels.size(), games.size()) << lines;
  for (std::size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE(levels[i]);
    EXPECT_TRUE(levels[i].starts_with(fmt::format("level {} {} completed after ", i + 1, games[i])));
    EXPECT_NE(levels[i].find(" s game time, "), std::string::npos);
    EXPECT_NE(levels[i].find(" coins earned, "), std::string::npos);
    EXPECT_TRUE(levels[i].ends_with(" upgrades bought"));
  }

  ASSERT_EQ(RunExecutable("", "prefs dump --data-dir " + Data("first").string() + " >" + Data("dump").string()), 0);
  const std::string dump = ReadAll(Data("dump"));
  EXPECT_NE(dump.find("level_index\tint\t0\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("level_number\tint\t5\n"), std::string::npos) << dump;

  std::vector<std::string> events;
  for (const std::string game : {"termite", "bug", "mosquito", "flies"}) {
    for (const std::string step : {"_started", "_tuto_finished", "_completed"}) events.push_back(game + step);
  }
  EXPECT_EQ(LevelEvents(Data("first")), events);

  ASSERT_EQ(Play("", kCycle, "second"), 0) << ReadAll(Data("second.err"));
  EXPECT_EQ(ReadAll(Data("second.out")), lines);
}

// The terminal shows warnings and worse; the file keeps the chatter and the flow records at
// their levels, and --log-level brings the info lines back to the terminal.
TEST_F(CycleExecutableTest, ANormalRunLeavesTheTerminalQuietAndTheLogFileWhole) {
  ASSERT_EQ(Play("", kCycle, "quiet"), 0) << ReadAll(Data("quiet.err"));
  EXPECT_EQ(ReadAll(Data("quiet.err")), "");
  const std::string file = ReadAll(Data("quiet") / "logs" / "nibblewick.log");
  for (const char* line : {"[error] Game Finished", "[error] On Level finished", "[info] v1.0"}) {
    EXPECT_NE(file.find(line), std::string::npos) << line;
  }

  ASSERT_EQ(Play("", "--headless --frames 60 --seed 7 --log-level info", "chatty"), 0);
  const std::string chatty = ReadAll(Data("chatty.err"));
  EXPECT_NE(chatty.find("[info] nibblewick " NIBBLEWICK_VERSION " started, seed 7"), std::string::npos) << chatty;
}

struct BugLevelSave {
  int levelNumber, levelIndex, speedLevel, numberLevel, bites;
  MyCurrency::IdleCurrency coins;
};

BugLevelSave ReadBugLevelSave(const fs::path& dataDir) {
  platform::SqlitePreferencesStore store(dataDir / platform::SqlitePreferencesStore::kFileName);
  const auto progress = nlohmann::json::parse(store.GetString("progress_bugGame", "{}"));
  return {store.GetInt("level_number", 0),
          store.GetInt("level_index", -1),
          store.GetInt("Bug_game_speed_level", 0),
          store.GetInt("Bug_game_number_level", 0),
          progress.value("totalBite", -1),
          MyCurrency::IdleCurrency::FromString(store.GetString("Bug_gametotalGameCoin", ""),
                                               MyCurrency::IdleCurrency::Zero())};
}

TEST_F(CycleExecutableTest, AGameKilledInTheMiddleOfALevelResumesThatLevel) {
  const std::string kill = std::string(app::KillDrillStore::kVariable) + "=" + std::to_string(kWriteInTheBugLevel);
  ASSERT_EQ(Play(kill, kCycle, "killed"), 128 + SIGKILL);
  const BugLevelSave before = ReadBugLevelSave(Data("killed"));
  ASSERT_EQ(before.levelNumber, 2);
  ASSERT_GT(before.bites, 0);
  ASSERT_GT(before.speedLevel + before.numberLevel, 0) << "the bot had bought upgrades";

  // Without the bot nothing is bought; the bugs go on eating.
  ASSERT_EQ(Play("", "--headless --frames 120 --seed 7", "killed"), 0) << ReadAll(Data("killed.err"));
  const BugLevelSave after = ReadBugLevelSave(Data("killed"));
  EXPECT_EQ(after.levelNumber, 2);
  EXPECT_EQ(after.levelIndex, before.levelIndex);
  EXPECT_EQ(after.speedLevel, before.speedLevel);
  EXPECT_EQ(after.numberLevel, before.numberLevel);
  EXPECT_GE(after.bites, before.bites) << "an eaten part came back";
  EXPECT_FALSE(after.coins < before.coins);
  const std::vector<std::string> events = LevelEvents(Data("killed"));
  const auto lastStart =
      std::find_if(events.rbegin(), events.rend(), [](const std::string& e) { return e.ends_with("_started"); });
  ASSERT_NE(lastStart, events.rend());
  EXPECT_EQ(*lastStart, "bug_started");
  EXPECT_EQ(std::count(events.begin(), events.end(), "termite_started"), 1);
}

}  // namespace
}  // namespace nibblewick::testing
