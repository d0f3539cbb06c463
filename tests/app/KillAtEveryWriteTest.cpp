// KillAtEveryWriteTest.cpp: the real executable plays one level and is killed (SIGKILL) right
// after its n-th store write, for n across the whole level; every save it leaves holds whole game
// actions only, and the game starts again over it.
#include <unistd.h>

#include <csignal>
#include <filesystem>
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

// A purchase stores a track's level, value and price together; the number track adds one
// termite per level.
void ExpectWholeTracks(platform::SqlitePreferencesStore& store) {
  for (const std::string track : {"Termite_game_speed", "Termite_game_number"}) {
    SCOPED_TRACE(track);
    const bool level = store.HasKey(track + "_level");
    EXPECT_EQ(store.HasKey(track + "_value"), level);
    EXPECT_EQ(store.HasKey(track + "_previousUpgradeCost"), level);
  }
  if (store.HasKey("Termite_game_number_level")) {
    EXPECT_EQ(store.GetFloat("Termite_game_number_value", 0), 1.0f + store.GetInt("Termite_game_number_level", 0));
  }
}

// A completed level leaves nothing of its game behind; an unfinished one its coins.
void ExpectWholeCompletion(platform::SqlitePreferencesStore& store) {
  if (store.GetInt("level_number", 1) < 2) return;
  for (const auto& [key, kind] : store.ListKeys()) EXPECT_NE(key.rfind("Termite_game", 0), 0u) << key;
  EXPECT_FALSE(store.HasKey("progress_chair"));
}

TEST(KillAtEveryWriteTest, EverySaveAKillLeavesHoldsWholeActionsAndStartsAgain) {
  const fs::path dir = fs::temp_directory_path() / ("nw-kill-" + std::to_string(::getpid()));
  bool levelEnded = false;
  for (int n = 1; n <= kMaxWrites && !levelEnded; n += kStride) {
    SCOPED_TRACE("killed after write " + std::to_string(n));
    fs::remove_all(dir);
    const int rc = RunGame(std::string(app::KillDrillStore::kVariable) + "=" + std::to_string(n),
                           "--autoplay --levels 1 --data-dir " + dir.string());
    levelEnded = rc == 0;
    if (!levelEnded) {
      ASSERT_EQ(rc, 128 + SIGKILL);
    }
    {
      platform::SqlitePreferencesStore store(dir / platform::SqlitePreferencesStore::kFileName);
      ExpectWholeTracks(store);
      ExpectWholeCompletion(store);
    }
    EXPECT_EQ(RunGame("", "--autoplay --frames 300 --data-dir " + dir.string()), 0);
  }
  EXPECT_TRUE(levelEnded) << "the level wrote more than " << kMaxWrites << " times";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace nibblewick
