// SqlitePreferencesStoreTest.cpp: what only the file-backed store does: keeping values across
// reopening, creating its folders, checkpointing, refusing files that are not ours.
#include "platform/SqlitePreferencesStore.h"

#include <fstream>

#include <gtest/gtest.h>

#include "SqliteConnection.h"
#include "TempDir.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::platform {
namespace {

using engine::PrefKey;
using engine::PrefKind;

// The tests write through a store and then look at the result from elsewhere: through a second
// store on the same path, or through a raw connection that knows nothing of the class. Inner
// blocks decide when the first connection closes, and what reopening shows depends on that. The
// path lies in a temporary folder of the test's own, so nothing carries over between tests.
class SqlitePreferencesStoreTest : public ::testing::Test {
 protected:
  // Neither "deep" nor "er" exists at first. A test that puts a file there without the store has
  // to create them itself, since SQLite creates files but no folders.
  std::filesystem::path StorePath() const { return dir_.Path() / "deep" / "er" / "prefs.sqlite3"; }

  testing::TempDir dir_;
};

TEST_F(SqlitePreferencesStoreTest, CreatesItsFoldersAndKeepsValuesAcrossReopening) {
  {
    SqlitePreferencesStore store(StorePath());
    store.SetInt("level_number", 4);
    // 1.25 is exact in binary, so the value read back can be compared with == whatever width it is
    // stored in.
    store.SetFloat("Speed_value", 1.25f);
    store.SetString("Termite_gametotalGameCoin", "0.5-3");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  SqlitePreferencesStore reopened(StorePath());
  EXPECT_EQ(reopened.GetInt("level_number", 0), 4);
  EXPECT_EQ(reopened.GetFloat("Speed_value", 0), 1.25f);
  EXPECT_EQ(reopened.GetString("Termite_gametotalGameCoin", ""), "0.5-3");
  EXPECT_FALSE(reopened.HasKey("gone"));
  // Four keys were set and one deleted; a leftover row for "gone" would make this 4.
  EXPECT_EQ(reopened.ListKeys().size(), 3u);
}

// Opening a save of the game writes nothing to it (a write would cost the write-ahead log's
// disk syncs on every start): the header, change counter included, stays byte for byte and no
// log is left holding frames while the store is open.
TEST_F(SqlitePreferencesStoreTest, ReopeningWritesNothing) {
  { SqlitePreferencesStore(StorePath()).SetInt("level_number", 4); }
  auto header = [this] {
    std::ifstream in(StorePath(), std::ios::binary);
    std::string bytes(100, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  };
  const std::string before = header();
  {
    SqlitePreferencesStore reopened(StorePath());
    EXPECT_EQ(std::filesystem::file_size(StorePath().string() + "-wal"), 0u);
    EXPECT_EQ(reopened.GetInt("level_number", 0), 4);
  }
  EXPECT_EQ(header(), before);
}

// A process that ends inside a transaction (killed, or the connection closed) keeps none of its
// writes; until the commit no other connection sees them, afterwards all of them.
TEST_F(SqlitePreferencesStoreTest, ATransactionIsKeptWholeOrNotAtAll) {
  {
    SqlitePreferencesStore store(StorePath());
    store.SetInt("level_number", 1);
    store.BeginTransaction();
    store.SetInt("level_number", 2);
    // Overwrites and then deletes the committed key, so the rollback has to bring back 1: neither
    // 2 nor a missing key will do.
    store.DeleteKey("level_number");
    store.SetString("Termite_gametotalGameCoin", "0.1-2");
    // The connection that writes sees its own uncommitted changes.
    EXPECT_EQ(store.GetString("Termite_gametotalGameCoin", ""), "0.1-2");
  }
  SqlitePreferencesStore store(StorePath());
  EXPECT_EQ(store.GetInt("level_number", 0), 1);
  EXPECT_FALSE(store.HasKey("Termite_gametotalGameCoin"));

  store.BeginTransaction();
  store.SetInt("level_number", 2);
  store.SetString("Termite_gametotalGameCoin", "0.1-2");
  testing::SqliteConnection outside(StorePath());
  // Only level_number is committed at this point. The reader is not blocked by the open
  // transaction; it gets the last committed state, and its next query after the commit starts from
  // the new one.
  EXPECT_EQ(outside.QueryText("SELECT count(*) FROM prefs"), "1");
  store.CommitTransaction();
  EXPECT_EQ(outside.QueryText("SELECT count(*) FROM prefs"), "2");
  EXPECT_EQ(outside.QueryText("SELECT value FROM prefs WHERE key = 'level_number'"), "2");
}

TEST_F(SqlitePreferencesStoreTest, SaveFoldsTheLogIntoTheMainFile) {
  SqlitePreferencesStore store(StorePath());
  for (int i = 0; i < 100; ++i) store.SetInt("k" + std::to_string(i), i);
  auto wal = StorePath().string() + "-wal";
  // Shows that there is something to fold in; otherwise the zero below would prove nothing.
  ASSERT_GT(std::filesystem::file_size(wal), 0u);
  store.Save();
  // Measured while the store is open, because SQLite removes the log when the last connection
  // closes. Zero bytes means the log was truncated, not merely copied; the count that follows
  // shows its rows were not lost.
  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
  testing::SqliteConnection outside(StorePath());
  EXPECT_EQ(outside.QueryText("SELECT count(*) FROM prefs"), "100");
}

TEST_F(SqlitePreferencesStoreTest, ExistingOnlyCreatesNothing) {
  EXPECT_THROW(SqlitePreferencesStore(StorePath(), SqlitePreferencesStore::OpenMode::ExistingOnly), engine::Error);
  // Looks at the folder rather than the file, so folders created before the refusal are caught
  // too.
  EXPECT_FALSE(std::filesystem::exists(StorePath().parent_path()));
}

TEST_F(SqlitePreferencesStoreTest, RefusesAnotherDatabaseAndLeavesItUntouched) {
  std::filesystem::create_directories(StorePath().parent_path());
  {
    // The block closes this connection, so the store meets a finished file and no lock.
    testing::SqliteConnection other(StorePath());
    other.Exec("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
  }
  try {
    SqlitePreferencesStore store(StorePath());
    FAIL() << "a foreign database was opened";
  } catch (const engine::Error& e) {
    EXPECT_NE(std::string(e.what()).find(StorePath().string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("not a Nibblewick preferences store"), std::string::npos);
  }
  testing::SqliteConnection other(StorePath());
  // WAL mode is recorded in the database file itself. Had the store switched modes before checking
  // whose file it is, this would read "wal".
  EXPECT_EQ(other.QueryText("PRAGMA journal_mode"), "delete");
  EXPECT_EQ(other.QueryText("SELECT group_concat(name) FROM sqlite_schema"), "scores");
}

TEST_F(SqlitePreferencesStoreTest, AnEmptyFileBecomesAStore) {
  std::filesystem::create_directories(StorePath().parent_path());
  // SQLite takes a file of zero bytes for a new, empty database, so it must not be refused as
  // foreign.
  std::ofstream(StorePath()).close();
  SqlitePreferencesStore store(StorePath());
  store.SetInt("a", 1);
  EXPECT_EQ(store.ListKeys(), (std::vector<PrefKey>{{"a", PrefKind::Int}}));
}

}  // namespace
}  // namespace nibblewick::platform
