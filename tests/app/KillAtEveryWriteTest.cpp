// KillAtEveryWriteTest.cpp: the real executable plays one level of each mini-game and is killed
// (SIGKILL) right after its n-th store write, for n across the whole level; every save it leaves
// holds whole game actions only, and the game starts again over it.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ExecutableRun.h"
#include "app/KillDrillStore.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick {
namespace {

namespace fs = std::filesystem;

constexpr int kStride = 5;       // writes between two kills; a level takes about 70
constexpr int kMaxWrites = 400;  // a level that writes more than this fails the test

int RunGame(const std::string& environment, const std::string& arguments) {
  return testing::RunExecutable(environment, "--headless --seed 3 " + arguments + " >/dev/null 2>&1");
}

// One mini-game: where the level cycle plays it, the prefix of its keys, its progress record.
struct MiniGame {
  const char* name;
  int levelIndex;
  const char* keyPrefix;
  const char* progressKey;
  friend void PrintTo(const MiniGame& g, std::ostream* os) { *os << g.name; }
};

// A purchase stores a track's level, value and price together; the number track adds one
// creature per level.
void ExpectWholeTracks(platform::SqlitePreferencesStore& store, const MiniGame& game) {
  for (const std::string track : {"_speed", "_number"}) {
    const std::string prefix = game.keyPrefix + track;
    SCOPED_TRACE(prefix);
    const bool level = store.HasKey(prefix + "_level");
    EXPECT_EQ(store.HasKey(prefix + "_value"), level);
    EXPECT_EQ(store.HasKey(prefix + "_previousUpgradeCost"), level);
  }
  const std::string number = std::string(game.keyPrefix) + "_number";
  if (store.HasKey(number + "_level")) {
    EXPECT_EQ(store.GetFloat(number + "_value", 0), 1.0f + static_cast<float>(store.GetInt(number + "_level", 0)));
  }
}

// A completed level leaves nothing of its game behind; an unfinished one its coins.
void ExpectWholeCompletion(platform::SqlitePreferencesStore& store, const MiniGame& game) {
  if (store.GetInt("level_number", 1) < 2) return;
  for (const auto& [key, kind] : store.ListKeys()) EXPECT_FALSE(key.starts_with(game.keyPrefix)) << key;
  EXPECT_FALSE(store.HasKey(game.progressKey));
  EXPECT_EQ(store.GetInt("level_index", 0), (game.levelIndex + 1) % 4);
}

class KillAtEveryWriteTest : public ::testing::TestWithParam<MiniGame> {};

TEST_P(KillAtEveryWriteTest, EverySaveAKillLeavesHoldsWholeActionsAndStartsAgain) {
  const MiniGame& game = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("nw-kill-" + std::to_string(::getpid()));
  const fs::path file = dir / platform::SqlitePreferencesStore::kFileName;
  bool levelEnded = false;
  for (int n = 1; n <= kMaxWrites && !levelEnded; n += kStride) {
    SCOPED_TRACE("killed after write " + std::to_string(n));
    fs::remove_all(dir);
    if (game.levelIndex > 0) platform::SqlitePreferencesStore(file).SetInt("level_index", game.levelIndex);
    const int rc = RunGame(std::string(app::KillDrillStore::kVariable) + "=" + std::to_string(n),
                           "--autoplay --levels 1 --data-dir " + dir.string());
    levelEnded = rc == 0;
    if (!levelEnded) {
      ASSERT_EQ(rc, 128 + SIGKILL);
    }
    {
      platform::SqlitePreferencesStore store(file);
      ExpectWholeTracks(store, game);
      ExpectWholeCompletion(store, game);
    }
    EXPECT_EQ(RunGame("", "--autoplay --frames 300 --data-dir " + dir.string()), 0);
  }
  EXPECT_TRUE(levelEnded) << "the level wrote more than " << kMaxWrites << " times";
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(MiniGames, KillAtEveryWriteTest,
                         ::testing::Values(MiniGame{"Termite", 0, "Termite_game", "progress_chair"},
                                           MiniGame{"Bug", 1, "Bug_game", "progress_bugGame"},
                                           MiniGame{"Mosquito", 2, "Mosquito_game", "progress_mosquitoGame"},
                                           MiniGame{"Flies", 3, "FliesGame", "fly_progress_cake"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace nibblewick
