// SaveCommandTest.cpp: `nibblewick save` over real SQLite stores: a save goes out and comes back
// whole, the old save is kept, and a save the game could not play is refused whole with one
// line, changing nothing.
#include "app/SaveCommand.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "persistence/SaveFile.h"
#include "platform/DataDirLock.h"
#include "platform/SqlitePreferencesStore.h"
#include "platform/TempDir.h"

namespace nibblewick::app {
namespace {

namespace fs = std::filesystem;
using platform::SqlitePreferencesStore;

// A save as the game leaves it in the middle of the second level.
void StorePlayedSave(SqlitePreferencesStore& store) {
  store.SetInt("level_number", 2);
  store.SetInt("level_index", 1);
  store.SetString("Bug_gametotalGameCoin", "0.1234-4");
  store.SetInt("Bug_game_speed_level", 1);  // price and value follow from the level
  store.SetInt("Bug_game_hunger_level", 2);
  store.SetString("progress_bugGame", R"({"levelId":"bugGame","totalBug":0,"totalBite":3})");
  store.SetString("progress_chair", R"({"levelId":"chair","progressArray":[4.5,0.0],"transformDatas":[]})");
  store.SetString("VARIANT_NAME", "ab_default");
  store.SetInt("sound_preferance", 0);
}

class SaveCommandTest : public ::testing::Test {
 protected:
  struct Result {
    int code;
    std::string out;
    std::string err;
  };

  Result Run(std::vector<std::string> args, const fs::path& dataDir) {
    args.push_back("--data-dir");
    args.push_back(dataDir.string());
    std::ostringstream out, err;
    const int code = RunSaveCommand(args, out, err);
    return {code, out.str(), err.str()};
  }
  static SaveContents Contents(const fs::path& dataDir) {
    SqlitePreferencesStore store(dataDir / SqlitePreferencesStore::kFileName);
    return SaveFile::Collect(store);
  }
  static std::vector<fs::path> Backups(const fs::path& dataDir) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dataDir / "backups", ec)) found.push_back(e.path());
    return found;
  }
  static void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  testing::TempDir dir_;
  fs::path played_ = dir_.Path() / "played";
  fs::path other_ = dir_.Path() / "other";
  fs::path file_ = dir_.Path() / "save.json";
};

TEST_F(SaveCommandTest, AnExportedSaveReplacesAnotherWholeAndTheOldOneIsKept) {
  fs::create_directories(played_);
  fs::create_directories(other_);
  {
    SqlitePreferencesStore store(played_ / SqlitePreferencesStore::kFileName);
    StorePlayedSave(store);
    SqlitePreferencesStore otherStore(other_ / SqlitePreferencesStore::kFileName);
    otherStore.SetInt("level_number", 9);
    otherStore.SetString("only_here", "gone after the import");
  }
  const SaveContents oldOther = Contents(other_);

  ASSERT_EQ(Run({"export", file_.string()}, played_).code, 0);
  const Result imported = Run({"import", file_.string()}, other_);
  ASSERT_EQ(imported.code, 0) << imported.err;

  EXPECT_EQ(Contents(other_).entries, Contents(played_).entries);
  const std::vector<fs::path> backups = Backups(other_);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_NE(imported.out.find(backups[0].string()), std::string::npos) << imported.out;
  EXPECT_EQ(SaveFile::Read(ReadFile(backups[0])).entries, oldOther.entries);

  // The backup is a save file like any other: importing it brings the old save back.
  ASSERT_EQ(Run({"import", backups[0].string()}, other_).code, 0);
  EXPECT_EQ(Contents(other_).entries, oldOther.entries);
  EXPECT_EQ(Backups(other_).size(), 2u);
}

TEST_F(SaveCommandTest, AnImportIntoAFreshDataDirCreatesTheSave) {
  fs::create_directories(played_);
  {
    SqlitePreferencesStore store(played_ / SqlitePreferencesStore::kFileName);
    StorePlayedSave(store);
  }
  ASSERT_EQ(Run({"export", file_.string()}, played_).code, 0);
  const Result imported = Run({"import", file_.string()}, other_);
  ASSERT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(Contents(other_).entries, Contents(played_).entries);
}

// Each value is one the game's own readers set aside when they meet it in a save; in an
// imported save it makes the whole file refused.
TEST_F(SaveCommandTest, ASaveWithAValueTheGameCannotPlayIsRefusedWholeAndChangesNothing) {
  fs::create_directories(played_);
  fs::create_directories(other_);
  {
    SqlitePreferencesStore otherStore(other_ / SqlitePreferencesStore::kFileName);
    otherStore.SetInt("level_number", 9);
  }
  const SaveContents before = Contents(other_);
  struct Case {
    const char* key;
    SavedValue value;
  };
  const Case cases[] = {
      {"level_number", 0},
      {"level_number", 100'000'001},
      {"level_number", std::string("5")},
      {"Bug_gametotalGameCoin", std::string("abc-1")},
      {"Bug_gametotalGameCoin", std::string("12")},
      {"Bug_gametotalGameCoin", 500},
      {"Termite_game_speed_previousUpgradeCost", std::string("0-0")},
      {"Termite_game_speed_level", -1},
      {"Termite_game_speed_value", -5.0f},
      {"Termite_game_speed_value", 3e38f},
      {"Mosquito_game_hunger_level", 999},
      {"progress_chair", std::string("not a record")},
      {"progress_chair", 7},
      {"fly_progress_cake", std::string(R"({"levelId":"cake"})")},
      {"progress_bugGame", std::string(R"({"levelId":"bugGame","totalBug":0,"totalBite":-3})")},
      {"progress_mosquitoGame", std::string(R"({"levelId":"mosquitoGame"})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SaveContents save;
    {
      SqlitePreferencesStore store(played_ / SqlitePreferencesStore::kFileName);
      store.DeleteAll();
      StorePlayedSave(store);
      save = SaveFile::Collect(store);
    }
    std::erase_if(save.entries, [&](const SavedEntry& e) { return e.key == c.key; });
    save.entries.push_back({c.key, c.value});
    std::sort(save.entries.begin(), save.entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    WriteFile(file_, SaveFile::Write(save));

    const Result result = Run({"import", file_.string()}, other_);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(std::string("the value of ") + c.key), std::string::npos) << result.err;
    EXPECT_EQ(Contents(other_).entries, before.entries);
    EXPECT_TRUE(Backups(other_).empty());
  }
}

TEST_F(SaveCommandTest, ADamagedFileIsRefusedWithOneLineAndChangesNothing) {
  fs::create_directories(other_);
  {
    SqlitePreferencesStore otherStore(other_ / SqlitePreferencesStore::kFileName);
    otherStore.SetInt("level_number", 9);
  }
  WriteFile(file_, R"({"format":"nibblewick save","version":1,"checksum":"crc32:00000000","entries":[])");
  const Result truncated = Run({"import", file_.string()}, other_);
  EXPECT_EQ(truncated.code, 1);
  EXPECT_NE(truncated.err.find("not complete JSON"), std::string::npos) << truncated.err;
  EXPECT_EQ(std::count(truncated.err.begin(), truncated.err.end(), '\n'), 1);

  const Result missing = Run({"import", (dir_.Path() / "nowhere.json").string()}, other_);
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
  EXPECT_EQ(Contents(other_).entries.size(), 1u);
  EXPECT_TRUE(Backups(other_).empty());
}

TEST_F(SaveCommandTest, ImportIsRefusedWhileAGameHoldsTheDataDirAndExportStillWorks) {
  fs::create_directories(played_);
  {
    SqlitePreferencesStore store(played_ / SqlitePreferencesStore::kFileName);
    StorePlayedSave(store);
  }
  std::string lockError;
  auto game = platform::DataDirLock::Acquire(played_, lockError);
  ASSERT_NE(game, nullptr) << lockError;
  EXPECT_EQ(Run({"export", file_.string()}, played_).code, 0);
  const Result refused = Run({"import", file_.string()}, played_);
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("in use by another running game"), std::string::npos) << refused.err;
  EXPECT_TRUE(Backups(played_).empty());
  game.reset();
  EXPECT_EQ(Run({"import", file_.string()}, played_).code, 0);
}

TEST_F(SaveCommandTest, BadArgumentsGiveOneLineAndCodeTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"export"}, std::vector<std::string>{"copy", "x"},
        std::vector<std::string>{"import", "x", "--assets", (dir_.Path() / "no-assets").string()}}) {
    const Result result = Run(args, played_);
    EXPECT_EQ(result.code, 2) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

}  // namespace
}  // namespace nibblewick::app
