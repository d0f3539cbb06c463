// `nibblewick economy` end to end in process: bad arguments and documents stop it with exit code
// 2 and one line; real runs of the four mini-games give the same figures whatever the number of
// workers; a config document changes what is played; the chart is written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/economy/EconomyCommand.h"

namespace nibblewick::app {
namespace {

// Tests hand an argument list to Economy, which calls RunEconomyCommand inside the test process
// and bundles the exit code with the text of both streams. Figures are then read back out of the
// printed text, by Median from the table of one game or by a small line parser from the level
// table. Files that the command reads or writes sit in the fixture's folder, made for one test and
// deleted after it. Tests that play levels compare two runs or check wide bounds instead of
// pinning exact figures.
struct Result {
  int exitCode;
  std::string out;
  std::string err;
};

Result Economy(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = RunEconomyCommand(args, out, err);
  return {exitCode, out.str(), err.str()};
}

class EconomyCommandTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep folders apart when tests run in parallel processes.
  // GoogleTest builds a fixture while its test is current, so current_test_info() is not null
  // here.
  EconomyCommandTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("nw-economy-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder_);
  }
  ~EconomyCommandTest() override { std::filesystem::remove_all(folder_); }

  // Returns the path as text, ready to be passed as an argument. The stream is a temporary that
  // closes at the end of its statement, so the content is on file before the command opens it. A
  // file of the same name is overwritten.
  std::string File(const std::string& name, const std::string& text) const {
    const auto path = folder_ / name;
    std::ofstream(path) << text;
    return path.string();
  }

  std::filesystem::path folder_;
};

// The median of one figure in the table of a game.
std::string Median(const std::string& out, const std::string& game, const std::string& figure) {
  // The row search starts at the game's heading because the tables share their row labels. When
  // the heading is missing, table is npos and a search from there finds nothing, so the answer is
  // an empty string; std::stod then throws on it and the test fails.
  const std::size_t table = out.find(game + ":");
  const std::size_t row = out.find("  " + figure + " ", table);
  if (table == std::string::npos || row == std::string::npos) return "";
  // Skips the two leading spaces and the label, which may itself contain blanks. For "number
  // upgrades" that is 15 + 2 = 17 characters past row, at the blank before the figures, so the
  // first word read is the median.
  std::istringstream figures(out.substr(row + figure.size() + 2));
  std::string median;
  figures >> median;
  return median;
}

TEST_F(EconomyCommandTest, BadArgumentsStopWithCode2AndOneLine) {
  const std::string notJson = File("bad.json", "{\"flags\": [");
  const std::string noSettings = File("other.json", R"({"flags":[{"key":"ab_test","value":"b"}]})");
  // Several values sit just outside a range: 0 and 1001 for runs, 0 and 201 for levels. --levels
  // with --game is refused as a pair, though other tests use each without the other. The documents
  // fail in three ways: no such file, text that breaks off, and valid JSON without
  // game_default_settings.
  const std::vector<std::vector<std::string>> cases = {
      {"--runs", "0"},
      {"--runs", "five"},
      {"--runs", "1001"},
      {"--jobs", "0"},
      {"--seed", "-1"},
      {"--game", "chess"},
      {"--levels", "0"},
      {"--levels", "201"},
      {"--levels", "3", "--game", "bug"},
      {"--bogus"},
      {"--config-document", (folder_ / "missing.json").string()},
      {"--config-document", notJson},
      {"--config-document", noSettings},
  };
  for (const auto& args : cases) {
    const Result r = Economy(args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    // Nothing may reach the normal output, so a script that captures it never takes an error for a
    // table.
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("nibblewick economy: ")) << r.err;
  }
  // Only part of this message is compared, since the file's folder changes with the process id.
  // The range message below has no such part and is compared whole.
  EXPECT_NE(Economy({"--config-document", notJson}).err.find("bad.json cannot be used: the answer is not JSON"),
            std::string::npos);
  EXPECT_EQ(Economy({"--runs", "five"}).err,
            "nibblewick economy: --runs: must be a whole number from 1 to 1000, not five\n");
}

TEST_F(EconomyCommandTest, HelpNamesTheFlags) {
  const Result r = Economy({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  // Only the presence of each name is checked, so the wording of the help can change freely.
  for (const char* flag : {"--runs", "--jobs", "--seed", "--game", "--config-document", "--chart", "--levels"}) {
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
  }
}

TEST_F(EconomyCommandTest, TheFiguresOfASeedDoNotDependOnTheWorkers) {
  const std::string chart = (folder_ / "chart.svg").string();
  // Only the second call asks for a chart, so equal output also shows that drawing one adds
  // nothing to the printed tables.
  const Result one = Economy({"--runs", "2", "--jobs", "1"});
  const Result two = Economy({"--runs", "2", "--jobs", "2", "--chart", chart});
  // These must stop the test on failure, as the figures below are parsed from output that a failed
  // run may not have.
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(two.exitCode, 0) << two.err;
  EXPECT_EQ(one.out, two.out);
  for (const char* game : {"Termite_game", "Bug_game", "Mosquito_game", "FliesGame"}) {
    // No --seed is given, so the seeds count up from 1.
    EXPECT_NE(one.out.find(std::string(game) + ": 2 runs, seeds 1 2\n"), std::string::npos) << one.out;
    EXPECT_GT(std::stod(Median(one.out, game, "time to complete (s)")), 10) << one.out;
    EXPECT_GE(std::stod(Median(one.out, game, "number upgrades")), 1) << one.out;  // the tutorial's purchase
  }
  // Four games with two runs each make the 8 in the progress text, which goes to the error stream
  // and so stays out of the comparison above.
  EXPECT_NE(one.err.find("8/8 runs done"), std::string::npos) << one.err;
  std::ifstream written(chart);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string svg((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 0, true);
  EXPECT_NE(svg.find("FliesGame: coin total over game time"), std::string::npos);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST_F(EconomyCommandTest, AConfigDocumentRetunesWhatIsPlayed) {
  // Sets a single field of game type 1, the bug game: 1 with exponent 4, so 10,000 coins as the
  // base reward of a bite.
  const std::string richer = File("richer.json", R"({"flags":[{"key":"game_default_settings","value":
      {"gameDatas":[{"gameType":1,"earningPerBite":{"m_value":1,"m_exp":4}}]}}]})");
  const Result authored = Economy({"--runs", "1", "--game", "bug"});
  const Result retuned = Economy({"--runs", "1", "--game", "bug", "--config-document", richer});
  ASSERT_EQ(authored.exitCode, 0) << authored.err;
  ASSERT_EQ(retuned.exitCode, 0) << retuned.err;
  // With --game bug the other games have no table at all.
  EXPECT_EQ(retuned.out.find("Termite_game"), std::string::npos);
  const std::string before = Median(authored.out, "Bug_game", "reward per bite at the end");
  const std::string after = Median(retuned.out, "Bug_game", "reward per bite at the end");
  EXPECT_LT(std::stod(before), 1000) << before;
  // The printed figure is shortened with a name for its thousands, and std::stod would read 12K as
  // 12, so the rise is recognised by the letter.
  EXPECT_NE(after.find('K'), std::string::npos) << after;  // ten thousand coins and more a bite
}

// The cycle from a fresh store: termite, bug, mosquito, flies, termite again; with a growth per
// level the coins of the fifth level are a thousand times those of the first (5.623413^4), its
// time the same as without growth.
TEST_F(EconomyCommandTest, LevelsThroughTheCycleShowEachLevelsTimeAndCoinTotal) {
  // A growth of 1 for each of the four game types multiplies by one at every level, which makes
  // this the baseline for the authored growth.
  const std::string flat = File("flat.json", R"({"flags":[{"key":"game_default_settings","value":{"gameDatas":[
      {"gameType":0,"levelGrowth":1},{"gameType":1,"levelGrowth":1},{"gameType":2,"levelGrowth":1},
      {"gameType":3,"levelGrowth":1}]}}]})");
  const std::string chart = (folder_ / "levels.svg").string();
  // Both calls use the same default seed and differ in the growth, so equal times below mean that
  // growth leaves the pace of play alone.
  const Result grown = Economy({"--levels", "5", "--runs", "1", "--chart", chart});
  const Result level = Economy({"--levels", "5", "--runs", "1", "--config-document", flat});
  ASSERT_EQ(grown.exitCode, 0) << grown.err;
  ASSERT_EQ(level.exitCode, 0) << level.err;
  EXPECT_TRUE(grown.out.starts_with("5 levels through the cycle: 1 run, seed 1\n")) << grown.out;
  // level, game, time median/min/max, coin total median/min/max, reward per bite
  struct Line {
    // Time and coins stay as printed text, because the test compares them as text, including the
    // K.
    int number;
    std::string game;
    std::string seconds;
    std::string coins;
  };
  auto lines = [](const std::string& out) {
    std::vector<Line> found;
    std::istringstream in(out);
    std::string text;
    while (std::getline(in, text)) {
      std::istringstream fields(text);
      Line l;
      std::string min, max;
      // Headings fail at the number and drop out. The title line needs the extra test: "5 levels
      // through the cycle: 1 run, seed 1" parses as number 5, game "levels", and words for the
      // remaining fields, so only the name tells it from a level.
      const bool isLevel = fields >> l.number >> l.game >> l.seconds >> min >> max >> l.coins && l.game != "levels";
      if (isLevel) found.push_back(l);
    }
    return found;
  };
  const std::vector<Line> g = lines(grown.out);
  const std::vector<Line> f = lines(level.out);
  ASSERT_EQ(g.size(), 5u) << grown.out;
  ASSERT_EQ(f.size(), 5u) << level.out;
  // The fifth entry repeats the first: four games make one trip, and level 5 starts the next.
  const char* cycle[] = {"Termite_game", "Bug_game", "Mosquito_game", "FliesGame", "Termite_game"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(g[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(g[i].game, cycle[i]);
    EXPECT_EQ(g[i].seconds, f[i].seconds) << "level " << i + 1 << " takes as long with growth as without";
  }
  // Level 1 has had no growth applied yet. Level 5 has had it four times, 5.623413^4 = 1000, so
  // its printed digits match the flat run's with a K behind them.
  EXPECT_EQ(g[0].coins, f[0].coins);
  EXPECT_EQ(g[4].coins, f[4].coins + "K") << "one name up after one trip round the cycle";
  std::ifstream written(chart);
  const std::string svg((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("coin total at the end of each level"), std::string::npos);
  // The angle brackets tie the match to the whole content of a text element, so a label such as
  // 11K does not count.
  EXPECT_NE(svg.find(">1K<"), std::string::npos) << "the coin axis is ticked at the names";
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST_F(EconomyCommandTest, AChartThatCannotBeWrittenFailsTheCommand) {
  // A regular file stands where the path needs a folder, so opening the chart fails whatever the
  // user's permissions are.
  const std::string chart = File("a-file", "") + "/chart.svg";  // under a file, not a folder
  const Result r = Economy({"--runs", "1", "--game", "bug", "--chart", chart});
  // Code 1 marks a failure after the work was done; code 2 is kept for arguments and documents
  // refused beforehand.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot write the chart " + chart), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("Bug_game: 1 run, seed 1\n"), std::string::npos) << r.out;  // the table still came
}

}  // namespace
}  // namespace nibblewick::app
