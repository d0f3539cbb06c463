// InterruptExecutableTest.cpp: Ctrl-C (SIGINT) in the middle of a headless level saves the level
// and ends the real executable with exit code 0.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ExecutableRun.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick::testing {
namespace {

namespace fs = std::filesystem;

TEST(InterruptExecutableTest, CtrlCInTheMiddleOfALevelSavesItAndExitsWith0) {
  const fs::path dir = fs::temp_directory_path() / ("nw-interrupt-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const fs::path log = dir / "logs" / "nibblewick.log";
  // Without the bot the termites eat slowly: the level is still running when the signal comes,
  // sent once the game has stored its first progress.
  const std::string arguments = "--headless --seed 7 --data-dir " + dir.string() +
                                " >/dev/null 2>&1 & game=$!; "
                                "until grep -q 'Progress stored' '" +
                                log.string() +
                                "' 2>/dev/null || ! kill -0 $game; do sleep 0.05; done; kill -INT $game; wait $game";
  ASSERT_EQ(RunExecutable("", arguments), 0);

  EXPECT_NE(ReadAll(log).find("stopped after"), std::string::npos);
  platform::SqlitePreferencesStore store(dir / platform::SqlitePreferencesStore::kFileName);
  EXPECT_EQ(store.GetInt("level_number", 1), 1);
  EXPECT_TRUE(store.HasKey("Termite_gametotalGameCoin"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace nibblewick::testing
