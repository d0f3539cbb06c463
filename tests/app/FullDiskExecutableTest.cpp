// FullDiskExecutableTest.cpp: the real executable plays on a disk that fills up (a small tmpfs),
// goes on in memory, and is stopped (SIGTERM) right after the disk has room again: every level
// it played reaches the save, and the log says so.
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ExecutableRun.h"
#include "platform/SqlitePreferencesStore.h"
#include "support/TmpfsMount.h"

namespace nibblewick::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDiskBytes = 4 << 20;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(FullDiskExecutableTest, QuittingOnceTheDiskHasRoomAgainSavesWhatWasPlayedInMemory) {
  TmpfsMount disk(kDiskBytes);
  if (!disk.Problem().empty()) GTEST_SKIP() << disk.Problem();
  const fs::path dataDir = disk.Path() / "data";
  const std::string out = (disk.Path().string() + ".out"), err = (disk.Path().string() + ".err");
  const std::string fill = (disk.Path() / TmpfsMount::kFillName).string();
  // The disk fills after the first level; two more levels are played in memory; the disk is
  // freed and the game stopped at once, long before its next try of the store is due. The level
  // limit only ends a game whose disk never fails.
  const std::string script = fmt::format(
      "--headless --autoplay --levels 40 --seed 3 --data-dir {dir} >{out} 2>{err} & game=$!; "
      "levels() {{ grep -o 'completed after' {out} | wc -l; }}; "
      "until [ $(levels) -ge 1 ] || ! kill -0 $game; do sleep 0.02; done; "
      "dd if=/dev/zero of={fill} bs=64k 2>/dev/null; "
      "until grep -q 'goes on in memory' {err} || ! kill -0 $game; do sleep 0.02; done; "
      "played=$(levels); "
      "until [ $(levels) -ge $((played + 2)) ] || ! kill -0 $game; do sleep 0.02; done; "
      "rm {fill}; kill -TERM $game; wait $game",
      fmt::arg("dir", dataDir.string()), fmt::arg("out", out), fmt::arg("err", err), fmt::arg("fill", fill));

  const int rc = RunExecutable("", script);

  const std::string report = ReadAll(out), log = ReadAll(err);
  fs::remove(out);
  fs::remove(err);
  ASSERT_EQ(rc, 0) << log;
  ASSERT_NE(log.find("database or disk is full; saving stops and the game goes on in memory"), std::string::npos);
  EXPECT_NE(log.find("the game kept in memory is in it and saving resumes"), std::string::npos) << log;
  platform::SqlitePreferencesStore save(dataDir / platform::SqlitePreferencesStore::kFileName,
                                        platform::SqlitePreferencesStore::OpenMode::ReadOnly);
  EXPECT_EQ(save.GetInt("level_number", 1), 1 + Count(report, "completed after"));
}

}  // namespace
}  // namespace nibblewick::testing
