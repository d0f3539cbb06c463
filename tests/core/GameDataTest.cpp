// Upgrade tracks, their saved keys, the hunger table and the authored data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "core/GameDataJson.h"
#include "core/GameDataWrapper.h"
#include "core/SavedDataRepair.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

// Checks how upgrade tracks price, save and reload themselves, how a game record builds its keys
// and coin total, and how game data is read from and written to JSON. The track and record tests
// go through the saved-value store, and a track is loaded before it is stepped and stored before a
// second object can read it back. The JSON tests start from one valid asset and change single
// fields of it. The folder tests write real files and expect errors that name them.
GamePredefineData SpeedTrack() {
  GamePredefineData t;
  t.name = "Termite_game_speed";
  t.initialCost = 100;
  t.costPercentage = 1.5f;
  t.initialValue = 1;
  t.valueMode = GamePredefineData::Mode::Add;
  t.valuePercentage = 0.5f;
  return t;
}

class GameDataTest : public StoreTest {};

TEST_F(GameDataTest, RuleTrackGrowsStoresAndReloads) {
  GamePredefineData t = SpeedTrack();
  t.Load();
  EXPECT_TRUE(t.FinalCost() == IdleCurrency(100));
  // One step from level 0: the cost goes from 100 to 100 * 1.5 = 150, and in Add mode the value
  // goes from 1 to 1 + 0.5 = 1.5.
  t.IncrementCost();
  EXPECT_TRUE(t.FinalCost() == IdleCurrency(150));
  EXPECT_EQ(t.level, 1);
  EXPECT_FLOAT_EQ(t.value, 1.5f);
  t.Store();
  // A second object that starts from the authored numbers, so the 150 can only have come from the
  // store.
  GamePredefineData reloaded = SpeedTrack();
  reloaded.Load();
  EXPECT_TRUE(reloaded.FinalCost() == IdleCurrency(150));
  EXPECT_EQ(reloaded.level, 1);
  EXPECT_FLOAT_EQ(reloaded.value, 1.5f);
  EXPECT_TRUE(DataManager::HasKey("Termite_game_speed_level"));
  reloaded.DeleteData();
  // With the saved keys gone, Load falls back to the initial cost and value and to level 0.
  reloaded.Load();
  EXPECT_TRUE(reloaded.FinalCost() == IdleCurrency(100));
  EXPECT_EQ(reloaded.level, 0);
  EXPECT_FLOAT_EQ(reloaded.value, 1.0f);
}

TEST_F(GameDataTest, PercentageModeScalesTheValue) {
  GamePredefineData t = SpeedTrack();
  t.valueMode = GamePredefineData::Mode::Percentage;
  // In this mode a step multiplies the value, and each step works on the result of the one before:
  // 1 * 0.9 * 0.9 = 0.81.
  t.valuePercentage = 0.9f;
  t.Load();
  t.IncrementCost();
  t.IncrementCost();
  EXPECT_NEAR(t.value, 0.81f, 1e-6f);
}

TEST_F(GameDataTest, HungerTableOf31RowsPricesItsLastStepAndStopsThere) {
  GameDataWrapper d;
  // Only the row count is given; setHunderData fills in the rows. Bite time falls from 4 in the
  // first to 1 in the last, and a row's level is its index plus one.
  d.hungerData.raws.resize(31);
  d.setHunderData();
  auto& h = d.hungerData;
  EXPECT_FLOAT_EQ(h.raws[0].biteTime, 4.0f);
  EXPECT_FLOAT_EQ(h.raws[30].biteTime, 1.0f);
  EXPECT_EQ(h.raws[30].level, 31);
  // The track's level is a zero-based row index: at 29 there is still row 30 to buy, at 30 the
  // last of the 31 rows has been reached.
  h.level = 29;
  EXPECT_TRUE(h.HasNextLevel());
  EXPECT_TRUE(h.FinalCost() == IdleCurrency(1309998.0, 0));
  h.level = 30;
  EXPECT_FALSE(h.HasNextLevel());
  // There is no next row to price, so FinalCost throws instead of returning a number. Callers have
  // to ask HasNextLevel first.
  EXPECT_THROW(h.FinalCost(), engine::ArgumentError);
}

TEST_F(GameDataTest, KeysAndAuthoringActions) {
  GameDataWrapper d;
  d.gameType = GameType::Termite_game;
  d.speedData.name = "speed";
  d.numberData.name = "number";
  d.hungerData.name = "hunger";
  d.additionGameData.name = "man";
  // Puts the game type's name and an underscore in front of each track name; LevelKey then adds
  // "_level".
  d.SetKey();
  EXPECT_EQ(d.speedData.name, "Termite_game_speed");
  EXPECT_EQ(d.speedData.LevelKey(), "Termite_game_speed_level");
  EXPECT_EQ(d.hungerData.LevelKey(), "Termite_game_hunger_level");
  // This key has no underscore between its two parts. Saved values are found by these exact
  // strings, so a new spelling would cut players off from their stored progress.
  EXPECT_EQ(d.TotalCoinKey(), "Termite_gametotalGameCoin");
}

TEST_F(GameDataTest, InitCreatesTheCoinTotalAndDeleteAllDataClearsEverything) {
  GameDataWrapper d;
  d.gameType = GameType::Bug_game;
  d.defaultStartingCoin = IdleCurrency(0.5, 3);
  d.speedData = SpeedTrack();
  // SetKey is not called in this test, so the names are given with their prefix already in place.
  d.speedData.name = "Bug_game_speed";
  d.hungerData.name = "Bug_game_hunger";
  d.hungerData.raws.resize(2);
  d.Init();
  // Nothing is saved yet, so the total starts from defaultStartingCoin: 0.5 with exponent 3 is
  // 500.
  EXPECT_TRUE(d.totalGameCoin->Value() == IdleCurrency(500));
  d.totalGameCoin->SetValue(IdleCurrency(9000));
  d.speedData.IncrementCost();
  d.speedData.Store();
  d.DeleteAllData();
  EXPECT_FALSE(DataManager::HasKey(d.TotalCoinKey()));
  EXPECT_FALSE(DataManager::HasKey("Bug_game_speed_level"));
  EXPECT_EQ(d.speedData.level, 1);  // memory keeps its values until the next Init()
  // Init reads the emptied store again, which is what brings back the 500 coins and level 0 in
  // memory.
  d.Init();
  EXPECT_TRUE(d.totalGameCoin->Value() == IdleCurrency(500));
  EXPECT_EQ(d.speedData.level, 0);
}

nlohmann::json TrackJson(const char* name) {
  return {{"name", name},      {"initialCost", 10},  {"costPercentage", 1.3},
          {"initialValue", 1}, {"valueMode", "Add"}, {"valuePercentage", 1}};
}

// Returned by value, so each test can spoil its own copy. nlohmann reads a list of name and value
// pairs as an object, and the additional braces around the single hunger row are what make raws an
// array. levelGrowth is left out because it is optional.
nlohmann::json ValidAsset() {
  return {{"gameType", "FliesGame"},
          {"gameOrder", 3},
          {"defaultStartingCoin", {{"m_value", 0.5}, {"m_exp", 2}}},
          {"earning", {{"m_value", 0.2}, {"m_exp", 1}}},
          {"earningMultiplier", 1.1},
          {"speedData", TrackJson("FliesGame_speed")},
          {"numberData", TrackJson("FliesGame_number")},
          {"hungerData",
           {{"name", "FliesGame_hunger"},
            {"raws",
             {{{"level", 1},
               {"biteTime", 4.0},
               {"totalPartProcessInEachRound", 1},
               {"upgradeCost", {{"m_value", 500}, {"m_exp", 0}}}}}}}},
          {"additionGameData", TrackJson("FliesGame_man")}};
}

TEST(GameDataJson, ReadsWhatItWrites) {
  GameDataWrapper d = GameDataFromJson(ValidAsset(), "flies.json");
  EXPECT_EQ(d.gameType, GameType::FliesGame);
  EXPECT_EQ(d.gameOrder, 3);
  EXPECT_TRUE(d.defaultStartingCoin.Equals(IdleCurrency(0.5, 2)));
  EXPECT_EQ(d.hungerData.raws.size(), 1u);
  EXPECT_FLOAT_EQ(d.levelGrowth, 1) << "a file without a growth keeps every level's numbers";
  // Compares written JSON, not objects: reading back what was written and writing it again must
  // change nothing.
  EXPECT_EQ(GameDataToJson(GameDataFromJson(GameDataToJson(d), "again")), GameDataToJson(d));
  nlohmann::json growing = ValidAsset();
  growing["levelGrowth"] = 2.5;
  EXPECT_FLOAT_EQ(GameDataFromJson(growing, "flies.json").levelGrowth, 2.5f);
  EXPECT_FLOAT_EQ(GameDataFromJson(GameDataToJson(GameDataFromJson(growing, "flies.json")), "again").levelGrowth, 2.5f);
}

TEST(GameDataJson, BrokenAssetsNameTheFileAndTheField) {
  struct Case {
    const char* pointer;
    nlohmann::json value;
    // Text the error has to contain. For a coin amount it can be the field that holds the amount,
    // such as upgradeCost when its m_value is wrong.
    const char* mentions;
  };
  // The values cover wrong types, unknown names, an empty table and numbers out of range. 1e39 is
  // a valid double but exceeds the largest float, about 3.4e38, and 0.99 and 10.01 fall on either
  // side of accepted growths such as 1 and 2.5.
  const Case cases[] = {
      {"/gameType", "Chess", "gameType"},
      {"/gameOrder", "first", "gameOrder"},
      {"/earning/m_exp", 1.5, "m_exp"},
      {"/speedData/valueMode", "Double", "valueMode"},
      {"/hungerData/raws", nlohmann::json::array(), "raws"},
      {"/hungerData/raws/0/biteTime", 0, "biteTime"},
      {"/numberData", 7, "numberData"},
      {"/speedData/initialCost", -5, "initialCost"},
      {"/speedData/initialCost", 0, "initialCost"},
      {"/speedData/costPercentage", -1.45, "costPercentage"},
      {"/speedData/costPercentage", 1e39, "costPercentage"},
      {"/hungerData/raws/0/upgradeCost/m_value", -500, "upgradeCost"},
      {"/hungerData/raws/0/upgradeCost/m_value", 0, "upgradeCost"},
      {"/earning/m_value", -1, "earning"},
      {"/defaultStartingCoin/m_value", -60, "defaultStartingCoin"},
      {"/levelGrowth", 0.99, "levelGrowth"},
      {"/levelGrowth", 10.01, "levelGrowth"},
      {"/levelGrowth", "fast", "levelGrowth"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    nlohmann::json j = ValidAsset();
    // Indexing by pointer creates a member that is absent, which is how levelGrowth gets into an
    // asset that does not have it.
    j[nlohmann::json::json_pointer(c.pointer)] = c.value;
    try {
      GameDataFromJson(j, "flies.json");
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const engine::FormatError& e) {
      EXPECT_NE(std::string(e.what()).find("flies.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
  nlohmann::json missing = ValidAsset();
  missing.erase("earningMultiplier");
  EXPECT_THROW(GameDataFromJson(missing, "flies.json"), engine::FormatError);
  // A file that cannot be opened is reported with the same error type as one with bad content, so
  // callers handle a single kind.
  EXPECT_THROW(LoadGameDataFile("/nonexistent/flies.json"), engine::FormatError);
}

TEST(GameDataJson, FloatsAreWrittenInTheirShortestForm) {
  nlohmann::json j = ValidAsset();
  // Kept as a float, 1.45 would print as 1.4500000476837158 if it were merely widened to double.
  j["speedData"]["costPercentage"] = 1.45;
  j["hungerData"]["raws"][0]["biteTime"] = 3.9;
  j["earningMultiplier"] = 1.12;
  const std::string text = GameDataToJson(GameDataFromJson(j, "flies.json")).dump();
  for (const char* number : {"1.45", "3.9", "1.12"}) {
    // The colon and the comma pin down the whole number, so 1.4500000476837158 does not pass for
    // 1.45. This needs another member to follow each of the three.
    EXPECT_NE(text.find(std::string(":") + number + ","), std::string::npos) << number << " in " << text;
  }
  EXPECT_EQ(text.find("00000"), std::string::npos) << text;
}

// A folder of game-data files, removed afterwards.
class GameDataFolderTest : public ::testing::Test {
 protected:
  // folder_ is declared further down, but its initializer still runs before this body.
  GameDataFolderTest() { std::filesystem::create_directories(folder_); }
  ~GameDataFolderTest() override { std::filesystem::remove_all(folder_); }
  // The stream is a temporary, so the file is written out and closed by the end of the statement,
  // before any loader opens it.
  void Write(const std::string& name, const nlohmann::json& j) { std::ofstream(folder_ / name) << j.dump(); }

  std::filesystem::path folder_ =
      std::filesystem::path(::testing::TempDir()) /
      ("gamedata-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// No data at all counts as an error, not as an empty list, and the message has to carry the
// folder's path.
TEST_F(GameDataFolderTest, AnEmptyFolderIsRefused) {
  try {
    LoadGameDataFolder(folder_.string());
    ADD_FAILURE() << "accepted";
  } catch (const engine::FormatError& e) {
    EXPECT_NE(std::string(e.what()).find(folder_.string()), std::string::npos) << e.what();
  }
}

TEST_F(GameDataFolderTest, TwoFilesOfOneGameAreRefusedNamingBoth) {
  Write("a.json", ValidAsset());
  Write("b.json", ValidAsset());
  try {
    LoadGameDataFolder(folder_.string());
    ADD_FAILURE() << "accepted";
  } catch (const engine::FormatError& e) {
    const std::string message = e.what();
    // Both file names are required whichever is read first, together with the field and the value
    // that clash.
    for (const char* part : {"a.json", "b.json", "gameType", "FliesGame"}) {
      EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
    }
  }
}

}  // namespace
}  // namespace nibblewick::testing
