// CrashTest.cpp: a process killed at a random moment while it saves loses no write it was told
// had been done, and leaves a sound file. The child reports each finished write through a pipe.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SqliteConnection.h"
#include "TempDir.h"
#include "persistence/DataManager.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick {
namespace {

constexpr std::int32_t kWrites = 20000;
constexpr std::int32_t kKeys = 1000;  // even, so each key keeps one kind

std::string KeyOf(std::int32_t write) { return "key_" + std::to_string(write % kKeys); }

// Write i stores i under key i mod kKeys: ints for even keys, text for odd ones.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int ackFd) {
  try {
    DataManager::InstallStore(std::make_unique<platform::SqlitePreferencesStore>(file));
    for (std::int32_t i = 0; i < kWrites; ++i) {
      if (i % 2 == 0) {
        DataManager::SetInt(KeyOf(i), i);
      } else {
        DataManager::SetString(KeyOf(i), std::to_string(i));
      }
      if (write(ackFd, &i, sizeof i) != sizeof i) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
  _exit(0);
}

std::int32_t StoredWrite(platform::SqlitePreferencesStore& store, std::int32_t key) {
  std::string name = "key_" + std::to_string(key);
  if (key % 2 == 0) return store.GetInt(name, -1);
  std::string text = store.GetString(name, "-1");
  return std::stoi(text);
}

TEST(CrashTest, EveryAcknowledgedWriteSurvivesSigkill) {
  std::random_device device;
  for (int round = 0; round < 3; ++round) {
    unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::int32_t killAfter = std::uniform_int_distribution<std::int32_t>(1, kWrites / 2)(random);
    testing::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(file, fds[1]);
    }
    close(fds[1]);
    std::vector<std::int32_t> lastAck(kKeys, -1);
    std::int32_t acks = 0, lastWrite = -1, write = 0;
    while (read(fds[0], &write, sizeof write) == sizeof write) {
      lastAck[static_cast<std::size_t>(write % kKeys)] = lastWrite = write;
      if (++acks == killAfter) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

    testing::SqliteConnection outside(file);
    EXPECT_EQ(outside.QueryText("PRAGMA integrity_check"), "ok");
    platform::SqlitePreferencesStore store(file);
    for (std::int32_t key = 0; key < kKeys; ++key) {
      const std::int32_t acked = lastAck[static_cast<std::size_t>(key)];
      if (acked < 0) continue;
      std::int32_t stored = StoredWrite(store, key);
      // The write in flight at the kill may have been committed without its report.
      EXPECT_TRUE(stored == acked || stored == lastWrite + 1)
          << "key " << key << " holds write " << stored << ", last acknowledged " << acked;
    }
  }
}

}  // namespace
}  // namespace nibblewick
