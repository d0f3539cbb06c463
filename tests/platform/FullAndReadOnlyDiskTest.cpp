// FullAndReadOnlyDiskTest.cpp: the store on real disks that refuse writes (a tmpfs filled up or
// remounted read-only): the save is still read, the game goes on in memory, and what it played
// there reaches the file once the disk takes writes again.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/diagnostics/Log.h"
#include "platform/FallbackPreferencesStore.h"
#include "platform/OpenPreferencesStore.h"
#include "platform/SqlitePreferencesStore.h"
#include "support/TmpfsMount.h"

namespace nibblewick::platform {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using testing::TmpfsMount;

constexpr std::size_t kDiskBytes = 1 << 20;
constexpr OpenRetry kTryOnce{1, std::chrono::milliseconds(0)};

#define SKIP_UNLESS_MOUNTED(mount) \
  if (!(mount).Problem().empty()) GTEST_SKIP() << (mount).Problem()

fs::path StoreFile(const TmpfsMount& mount) { return mount.Path() / SqlitePreferencesStore::kFileName; }

// A save of level 5 in the termite game, closed the way the game and the prefs tool close it:
// the log folded into the main file, no -shm file left.
void WriteClosedSave(const fs::path& file) {
  SqlitePreferencesStore store(file);
  store.SetInt("level_number", 5);
  store.SetString("Termite_gametotalGameCoin", "0.5-3");
}

struct UnwritableDisk {
  const char* name;
  std::function<bool(const TmpfsMount&)> refuseWrites;  // false when the kernel would not
  friend void PrintTo(const UnwritableDisk& d, std::ostream* os) { *os << d.name; }
};

class SaveOnUnwritableDisk : public ::testing::TestWithParam<UnwritableDisk> {};

TEST_P(SaveOnUnwritableDisk, IsReadAndPlayedInMemoryWithOneLineSayingSo) {
  TmpfsMount mount(kDiskBytes);
  SKIP_UNLESS_MOUNTED(mount);
  const fs::path dataDir = mount.Path() / "save ?#%41 dir";  // characters with a meaning in a URI
  const fs::path file = dataDir / SqlitePreferencesStore::kFileName;
  WriteClosedSave(file);
  ASSERT_FALSE(fs::exists(file.string() + "-shm"));
  if (!GetParam().refuseWrites(mount)) GTEST_SKIP() << "the disk cannot be made to refuse writes here";
  engine::ScopedLogCapture log;

  auto store = OpenPreferencesStore(dataDir, kTryOnce);

  EXPECT_TRUE(store->IsInMemory());
  EXPECT_EQ(store->GetInt("level_number", 1), 5);
  EXPECT_EQ(store->GetString("Termite_gametotalGameCoin", ""), "0.5-3");
  EXPECT_EQ(log.Sink().Lines().size(), 1u);
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "saving stops and the game goes on in memory"));

  store->Save();
  EXPECT_TRUE(store->IsInMemory());
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "the game kept in memory is not saved"));
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveOnUnwritableDisk,
                         ::testing::Values(UnwritableDisk{"ReadOnlyMount",
                                                          [](const TmpfsMount& m) { return m.RemountReadOnly(); }},
                                           UnwritableDisk{"FullDisk",
                                                          [](const TmpfsMount& m) {
                                                            m.Fill();
                                                            return true;
                                                          }}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The disk fills in the middle of a game action; SQLite then drops the whole transaction from
// the file. The memory copy still holds the action, and Save() (the game quitting) writes it
// back at once once there is room, without waiting for the next try.
TEST(FullDisk, TheActionThatFoundItFullIsKeptAndSaveWritesItBackOnceThereIsRoom) {
  TmpfsMount mount(kDiskBytes);
  SKIP_UNLESS_MOUNTED(mount);
  const fs::path file = StoreFile(mount);
  WriteClosedSave(file);
  engine::ScopedLogCapture log;
  const auto frozen = std::chrono::steady_clock::now();
  FallbackPreferencesStore store(
      std::make_unique<SqlitePreferencesStore>(file),
      [&file] { return std::make_unique<SqlitePreferencesStore>(file); }, [frozen] { return frozen; });
  mount.Fill();

  const std::string record(kDiskBytes / 4, 'r');  // more than any room the log file has left
  store.BeginTransaction();
  store.SetInt("level_number", 6);
  store.DeleteKey("Termite_gametotalGameCoin");
  store.SetString("progress_chair", record);
  store.CommitTransaction();

  ASSERT_TRUE(store.IsInMemory());
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "database or disk is full"));
  EXPECT_EQ(store.GetInt("level_number", 1), 6);
  EXPECT_FALSE(store.HasKey("Termite_gametotalGameCoin"));
  EXPECT_TRUE(store.GetString("progress_chair", "") == record);

  store.Save();
  EXPECT_TRUE(store.IsInMemory());
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "the game kept in memory is not saved"));

  mount.FreeFill();
  store.Save();
  EXPECT_FALSE(store.IsInMemory());
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Warning, "saving resumes"));
  SqlitePreferencesStore saved(file, SqlitePreferencesStore::OpenMode::ReadOnly);
  EXPECT_EQ(saved.GetInt("level_number", 1), 6);
  EXPECT_FALSE(saved.HasKey("Termite_gametotalGameCoin"));
  EXPECT_TRUE(saved.GetString("progress_chair", "") == record);
}

}  // namespace
}  // namespace nibblewick::platform
