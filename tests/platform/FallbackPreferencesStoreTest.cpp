// FallbackPreferencesStoreTest.cpp: a store that cannot be used, at start-up or later, costs one
// error line and the game goes on in memory; files that are not ours are never changed.
#include "platform/FallbackPreferencesStore.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "SqliteConnection.h"
#include "TempDir.h"
#include "app/KillDrillStore.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "platform/OpenPreferencesStore.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick::platform {
namespace {

using engine::LogLevel;

// Failures are staged at opening and during play. The opening tests prepare a real file in a
// temporary folder, open it through OpenPreferencesStore and compare the store's contents, the
// captured log and, where it matters, the bytes on disk. The later tests drive
// FallbackPreferencesStore directly, with a store whose writes fail on demand and a clock moved by
// hand. This constant allows one try without a pause, so that expected failures do not slow the
// run.
constexpr OpenRetry kTryOnce{1, std::chrono::milliseconds(0)};

// Answers an empty string when the file cannot be opened, because the iterator is then at its end
// at once. The ReadOnlyFolder case relies on this: its file exists neither before nor after.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int ErrorLines(const engine::CaptureLogSink& sink) {
  int count = 0;
  for (const auto& line : sink.Lines()) count += line.level == LogLevel::Error ? 1 : 0;
  return count;
}

// Prepares a data dir the store cannot use; answers the data dir to open and keeps alive
// whatever must stay alive during the open (a lock holder).
struct UnusableCase {
  const char* name;
  // A shared_ptr<void> remembers how to delete the real object, so holder can own a connection
  // without this struct naming its type.
  std::function<std::filesystem::path(const std::filesystem::path& root, std::shared_ptr<void>& holder)> prepare;
  // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
  // the struct.
  friend void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }
};

std::filesystem::path GarbageFile(const std::filesystem::path& root, std::shared_ptr<void>&) {
  std::ofstream(root / "prefs.sqlite3") << std::string(3000, 'x') << "not a database";
  return root;
}

std::filesystem::path ForeignDatabase(const std::filesystem::path& root, std::shared_ptr<void>&) {
  // A valid SQLite database, but with a table of another program. The temporary connection closes
  // at the end of the statement, so no lock is left behind.
  testing::SqliteConnection(root / "prefs.sqlite3").Exec("CREATE TABLE notes (text TEXT)");
  return root;
}

std::filesystem::path ReadOnlyFolder(const std::filesystem::path& root, std::shared_ptr<void>&) {
  std::filesystem::permissions(root, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Permissions do not bind root; /proc refuses new folders to everyone.
  if (access(root.c_str(), W_OK) == 0) return "/proc/nibblewick-test/save";
  // This folder does not exist yet, so the open has to create it, and the read-only parent refuses
  // that.
  return root / "save";
}

std::filesystem::path LockedFile(const std::filesystem::path& root, std::shared_ptr<void>& holder) {
  // The temporary store creates a valid file and is destroyed at the end of the statement, before
  // the other connection asks for its lock.
  SqlitePreferencesStore(root / "prefs.sqlite3").SetInt("a", 1);
  auto other = std::make_shared<testing::SqliteConnection>(root / "prefs.sqlite3");
  // Exclusive locking mode shuts out readers as well as writers. With BEGIN IMMEDIATE, as used
  // further down, the contents could still be read into memory.
  other->Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
  holder = other;
  return root;
}

class UnusableStore : public ::testing::TestWithParam<UnusableCase> {
 protected:
  testing::TempDir dir_;
  engine::ScopedLogCapture log_;
};

TEST_P(UnusableStore, LogsOneErrorAndGoesOnInMemoryLeavingTheFileAsItWas) {
  std::shared_ptr<void> holder;
  std::filesystem::path dataDir = GetParam().prepare(dir_.Path(), holder);
  std::filesystem::path file = dataDir / SqlitePreferencesStore::kFileName;
  std::string before = ReadFile(file);

  auto store = OpenPreferencesStore(dataDir, kTryOnce);

  EXPECT_TRUE(store->IsInMemory());
  EXPECT_EQ(ErrorLines(log_.Sink()), 1);
  EXPECT_TRUE(log_.Sink().HasContaining(LogLevel::Error, file.string()));
  EXPECT_TRUE(log_.Sink().HasContaining(LogLevel::Error, "the game goes on in memory"));
  store->SetInt("level_number", 3);
  EXPECT_EQ(store->GetInt("level_number", 1), 3);
  // Lets go of the lock holder before the final comparison. The level_number written above must
  // have stayed in memory and not reached the file.
  holder.reset();
  EXPECT_EQ(ReadFile(file), before);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableStore,
                         ::testing::Values(UnusableCase{"GarbageFile", GarbageFile},
                                           UnusableCase{"ForeignDatabase", ForeignDatabase},
                                           UnusableCase{"ReadOnlyFolder", ReadOnlyFolder},
                                           UnusableCase{"LockedFile", LockedFile}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A save of level 7 with enough keys to span several pages.
void WriteSave(const std::filesystem::path& file) {
  SqlitePreferencesStore store(file);
  store.SetInt("level_number", 7);
  // 200 values of 100 bytes are at least 20,000 bytes, so both the cut at 6000 and the overwritten
  // range up to byte 12,288 fall inside the file.
  for (int i = 0; i < 200; ++i) store.SetString(fmt::format("key{}", i), std::string(100, 'v'));
  store.Save();
}

// With pages of 4096 bytes this keeps the first page and 1904 bytes of the second, so the file
// still begins like a database.
void Truncate(const std::filesystem::path& file) { std::filesystem::resize_file(file, 6000); }

void OverwriteAPage(const std::filesystem::path& file) {
  // Opening for both input and output keeps the existing contents; output alone would empty the
  // file.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  // Byte 8192 is where the third page starts. The header in the first page stays intact, so a look
  // at the header alone would not find the damage.
  out.seekp(2 * 4096);
  out << std::string(4096, '\x5a');
}

TEST(OpenPreferencesStore, ADamagedFileIsSetAsideAndPlayStartsOnAFreshStore) {
  for (auto damage : {Truncate, OverwriteAPage}) {
    testing::TempDir dir;
    const auto file = dir.Path() / SqlitePreferencesStore::kFileName;
    WriteSave(file);
    // The comma operator runs the damage first and then reads the file, which lets the expected
    // bytes be const.
    const std::string damaged = (damage(file), ReadFile(file));
    engine::ScopedLogCapture log;

    auto store = OpenPreferencesStore(dir.Path(), kTryOnce);

    EXPECT_FALSE(store->IsInMemory());
    EXPECT_FALSE(store->HasKey("level_number"));
    EXPECT_EQ(ErrorLines(log.Sink()), 1);
    EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, file.string() + ".damaged-"));
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) aside.push_back(entry.path());
    }
    // Must stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside.front()), damaged);
  }
}

// A save that cannot be written (read-only, held by another writer, full disk) is still read.
TEST(OpenPreferencesStore, ASaveThatCannotBeWrittenIsPlayedInMemoryFromWhatItHolds) {
  testing::TempDir dir;
  const auto file = dir.Path() / SqlitePreferencesStore::kFileName;
  WriteSave(file);
  testing::SqliteConnection writer(file);
  // Takes the write lock but still lets other connections read, so the saved level can be loaded
  // even though the store cannot be written.
  writer.Exec("BEGIN IMMEDIATE");
  engine::ScopedLogCapture log;

  auto store = OpenPreferencesStore(dir.Path(), kTryOnce);

  EXPECT_TRUE(store->IsInMemory());
  // The default passed here is 1, so a 7 can come only from the file.
  EXPECT_EQ(store->GetInt("level_number", 1), 7);
  EXPECT_EQ(store->GetString("key199", ""), std::string(100, 'v'));
  EXPECT_EQ(ErrorLines(log.Sink()), 1);
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "the game goes on in memory"));
}

// A lock longer than SQLite's own wait but shorter than the tries: the save stays in use.
TEST(OpenPreferencesStore, ALockThatEndsDuringTheTriesCostsNothing) {
  testing::TempDir dir;
  const auto file = dir.Path() / SqlitePreferencesStore::kFileName;
  WriteSave(file);
  testing::SqliteConnection writer(file);
  writer.Exec("BEGIN IMMEDIATE");
  std::thread release([&writer] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2300));  // past the first try's 2 s wait
    writer.Exec("COMMIT");
  });
  engine::ScopedLogCapture log;

  // The first try waits about 2000 ms and the pause adds 500, so the second try starts near 2500
  // ms, after the commit at 2300.
  auto store = OpenPreferencesStore(dir.Path(), OpenRetry{3, std::chrono::milliseconds(500)});
  // The thread uses the writer by reference and must end before it goes out of scope. Destroying a
  // thread that was not joined would also terminate the program.
  release.join();

  EXPECT_FALSE(store->IsInMemory());
  EXPECT_EQ(store->GetInt("level_number", 1), 7);
  EXPECT_EQ(ErrorLines(log.Sink()), 0);
}

TEST(OpenPreferencesStore, UsesTheFileInTheDataDir) {
  testing::TempDir dir;
  engine::ScopedLogCapture log;
  auto store = OpenPreferencesStore(dir.Path() / "new");
  store->SetInt("level_index", 2);
  EXPECT_FALSE(store->IsInMemory());
  // An ordinary first start in a folder that does not exist yet must log nothing, at any level.
  EXPECT_TRUE(log.Sink().Lines().empty());
  // Closes the store before the file is opened again, so the value is read from disk.
  store.reset();
  EXPECT_EQ(SqlitePreferencesStore(dir.Path() / "new" / "prefs.sqlite3").GetInt("level_index", 0), 2);
}

// A store whose writes start failing, like a disk that fills up during play.
class FillingStore : public engine::MemoryPreferencesStore {
 public:
  explicit FillingStore(bool& full) : full_(full) {}
  // Int writes are the ones that fail. Reads and the other setters keep working, so the saved
  // values can still be copied out after the failure.
  void SetInt(std::string_view key, int value) override {
    if (full_) throw engine::Error("prefs.sqlite3: write failed: database or disk is full");
    MemoryPreferencesStore::SetInt(key, value);
  }

 private:
  // A reference to the test's own flag, so the test can flip it after the store has been moved
  // away. The flag must outlive the store.
  bool& full_;
};

TEST(FallbackPreferencesStore, AFailingWriteSwitchesToMemoryWithWhatWasSaved) {
  engine::ScopedLogCapture log;
  bool full = false;
  auto primary = std::make_unique<FillingStore>(full);
  primary->SetString("Termite_gametotalGameCoin", "0.5-3");
  primary->SetFloat("Speed_value", 1.5f);
  FallbackPreferencesStore store(std::move(primary));
  store.SetInt("level_number", 2);
  EXPECT_FALSE(store.IsInMemory());

  full = true;
  // This write fails in the primary store and must not be lost: the value read back below is 3,
  // not the 2 saved earlier. The next write goes to memory without a second error line.
  store.SetInt("level_number", 3);
  store.SetInt("level_index", 1);

  EXPECT_TRUE(store.IsInMemory());
  EXPECT_EQ(ErrorLines(log.Sink()), 1);
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "database or disk is full"));
  EXPECT_EQ(store.GetString("Termite_gametotalGameCoin", ""), "0.5-3");
  EXPECT_EQ(store.GetFloat("Speed_value", 0), 1.5f);
  EXPECT_EQ(store.GetInt("level_number", 0), 3);
  EXPECT_EQ(store.GetInt("level_index", 0), 1);
}

TEST(FallbackPreferencesStore, SavingResumesWithTheMemoryCopyOnceTheStoreCanBeWrittenAgain) {
  engine::ScopedLogCapture log;
  bool full = false;
  bool locked = true;
  std::chrono::steady_clock::time_point now{};
  FillingStore* reopened = nullptr;
  auto primary = std::make_unique<FillingStore>(full);
  primary->SetString("Termite_gametotalGameCoin", "0.5-3");
  primary->SetInt("gone", 1);
  auto reopen = [&]() -> std::unique_ptr<engine::PreferencesStore> {
    if (locked) throw engine::Error("prefs.sqlite3: database is locked");
    auto store = std::make_unique<FillingStore>(full);
    store->SetInt("gone", 1);  // the file as the failed session left it
    // The fallback store takes ownership of the object, so this pointer is good only while that
    // store keeps it.
    reopened = store.get();
    return store;
  };
  // The clock reads now by reference, so adding to now moves the time on without sleeping.
  FallbackPreferencesStore store(std::move(primary), reopen, [&] { return now; });
  full = true;
  store.SetInt("level_number", 3);
  store.DeleteKey("gone");
  ASSERT_TRUE(store.IsInMemory());
  full = false;

  // With P for the first pause, the failure is at 0 and the try at P fails, so the next one is due
  // 2P later, at 3P. The write at 2P stays in memory although the lock is gone, and the one at 3P
  // resumes saving.
  now += FallbackPreferencesStore::kFirstPause;  // the first try fails: the pause doubles
  store.SetInt("level_number", 4);
  EXPECT_TRUE(store.IsInMemory());
  locked = false;
  now += FallbackPreferencesStore::kFirstPause;  // not due yet
  store.SetInt("level_number", 5);
  EXPECT_TRUE(store.IsInMemory());
  now += FallbackPreferencesStore::kFirstPause;
  store.SetInt("level_index", 2);

  EXPECT_FALSE(store.IsInMemory());
  ASSERT_NE(reopened, nullptr);
  // Level 5 was written while in memory and level_index by the write that resumed saving. Both
  // must reach the reopened store, along with the deletion of "gone", which the file still held.
  EXPECT_EQ(reopened->GetInt("level_number", 0), 5);
  EXPECT_EQ(reopened->GetInt("level_index", 0), 2);
  EXPECT_EQ(reopened->GetString("Termite_gametotalGameCoin", ""), "0.5-3");
  EXPECT_FALSE(reopened->HasKey("gone"));
  // The failed try to reopen adds no error line of its own, so the whole outage costs one.
  EXPECT_EQ(ErrorLines(log.Sink()), 1);
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Warning, "saving resumes"));
}

// Resuming in the middle of a game action would put its first writes into the file with the
// memory copy and the rest after them, one by one: a kill between keeps half the action.
TEST(FallbackPreferencesStore, SavingResumesBetweenGameActionsNeverInsideOne) {
  engine::ScopedLogCapture log;
  bool full = false;
  std::chrono::steady_clock::time_point now{};
  FillingStore* reopened = nullptr;
  auto reopen = [&]() -> std::unique_ptr<engine::PreferencesStore> {
    auto store = std::make_unique<FillingStore>(full);
    reopened = store.get();
    return store;
  };
  FallbackPreferencesStore store(std::make_unique<FillingStore>(full), reopen, [&] { return now; });
  full = true;
  store.SetInt("level_number", 3);
  ASSERT_TRUE(store.IsInMemory());
  full = false;

  store.BeginTransaction();
  now += FallbackPreferencesStore::kFirstPause;  // a try is due from here on
  store.SetInt("level_number", 4);
  store.SetInt("level_index", 1);
  store.CommitTransaction();
  EXPECT_TRUE(store.IsInMemory());
  EXPECT_EQ(reopened, nullptr);

  EXPECT_EQ(store.GetInt("level_index", 0), 1);
  EXPECT_FALSE(store.IsInMemory());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("level_number", 0), 4);
  EXPECT_EQ(reopened->GetInt("level_index", 0), 1);
}

// Every key with its kind and value, to compare whole saves.
std::map<std::string, std::string> Snapshot(engine::PreferencesStore& store) {
  std::map<std::string, std::string> values;
  for (const auto& [key, kind] : store.ListKeys()) {
    switch (kind) {
      case engine::PrefKind::Int: values[key] = fmt::format("int {}", store.GetInt(key, 0)); break;
      case engine::PrefKind::Float: values[key] = fmt::format("float {}", store.GetFloat(key, 0)); break;
      case engine::PrefKind::String: values[key] = "string " + store.GetString(key, ""); break;
    }
  }
  return values;
}

// The save as the disk filled: level 5, the termite game half played.
void WriteTermiteSave(engine::PreferencesStore& store) {
  store.SetInt("level_number", 5);
  store.SetInt("level_index", 0);
  store.SetString("Termite_gametotalGameCoin", "0.5-3");
  store.SetInt("Termite_game_speed_level", 2);
  store.SetFloat("Termite_game_speed_value", 1.5f);
  store.SetString("progress_chair", R"({"parts":[1,0,1]})");
}

// What was played in memory since: the termite level completed, the flies game begun.
void PlayOnInMemory(engine::PreferencesStore& store) {
  store.SetInt("level_number", 6);
  store.SetInt("level_index", 1);
  for (const char* key :
       {"Termite_gametotalGameCoin", "Termite_game_speed_level", "Termite_game_speed_value", "progress_chair"}) {
    store.DeleteKey(key);
  }
  store.SetString("Flies_gametotalGameCoin", "0.25-2");
  store.SetInt("Flies_game_speed_level", 1);
  store.SetString("Flies_game_speed_previousUpgradeCost", "0.2-2");
}

// The write-back of the memory copy is killed (SIGKILL, in a child process) right after its
// n-th write, for every n: the file then holds the save as it was or all of the memory copy,
// never a mix of the two.
TEST(FallbackPreferencesStore, AWriteBackKilledAtAnyWriteLeavesTheOldSaveOrTheWholeNewOne) {
  engine::MemoryPreferencesStore expected;
  WriteTermiteSave(expected);
  const auto before = Snapshot(expected);
  PlayOnInMemory(expected);
  const auto after = Snapshot(expected);

  bool finished = false;
  for (long n = 1; !finished && n < 100; ++n) {
    SCOPED_TRACE(fmt::format("killed after write {}", n));
    testing::TempDir dir;
    const auto file = dir.Path() / SqlitePreferencesStore::kFileName;
    WriteTermiteSave(*std::make_unique<SqlitePreferencesStore>(file));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const auto frozen = std::chrono::steady_clock::now();
      FallbackPreferencesStore store(
          nullptr,
          [&] { return std::make_unique<app::KillDrillStore>(std::make_unique<SqlitePreferencesStore>(file), n); },
          [frozen] { return frozen; });
      SqlitePreferencesStore saved(file, SqlitePreferencesStore::OpenMode::ReadOnly);
      store.ReadFrom(saved);
      PlayOnInMemory(store);
      store.Save();
      _exit(store.IsInMemory() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    finished = WIFEXITED(status);
    if (finished) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    SqlitePreferencesStore left(file, SqlitePreferencesStore::OpenMode::ReadOnly);
    EXPECT_EQ(Snapshot(left), finished ? after : before);
  }
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace nibblewick::platform
