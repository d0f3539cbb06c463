// The domains of saved numbers: each damaged or out-of-domain value is logged with its key,
// kept under KEY.corrupt and replaced by the reader's default.
#include "core/SavedDataRepair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "StoreFixture.h"
#include "core/GameDataWrapper.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class SavedDataRepairTest : public StoreTest {
 protected:
  // Expects key gone, its text kept aside and one error line naming key.
  void ExpectSalvaged(const std::string& key, const std::string& text, const std::string& label) {
    EXPECT_FALSE(DataManager::HasKey(key)) << label;
    // The copy is read as text whatever type was saved, so an int 500 is expected here as "500".
    EXPECT_EQ(DataManager::GetString(key + ".corrupt"), text) << label;
    EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Error, key)) << label;
  }

  engine::ScopedLogCapture log_;
};

// One saved value and what a reader of its key must make of it.
struct SavedCase {
  // An empty text marks a value that must be kept, so one field gives both the expected result and
  // the expected copy. The tests below turn it into the expected return value with
  // !c.text.empty().
  std::string label;                              // what the case shows
  std::function<void(const std::string&)> store;  // writes the value under the key
  std::string text;                               // the text expected under KEY.corrupt; empty when kept
};

void Text(const std::string& key, const char* t) { DataManager::SetString(key, t); }

TEST_F(SavedDataRepairTest, CoinAmountsOutsideTheirDomainAreSalvaged) {
  const std::string key = "Termite_game_speed_previousUpgradeCost";
  // A saved amount is its mantissa, a minus and its power of ten: "0.5-3" is 0.5 × 10^3 = 500
  // coins. In "-500-0" the first minus is therefore a sign and the second the separator, while a
  // plain "500" lacks the separator and is refused even though it reads as a number.
  const SavedCase cases[] = {
      {"valid price", [](const std::string& k) { Text(k, "0.5-3"); }, ""},
      {"unparsable text", [](const std::string& k) { Text(k, "12x-3"); }, "12x-3"},
      {"no minus", [](const std::string& k) { Text(k, "500"); }, "500"},
      {"negative", [](const std::string& k) { Text(k, "-500-0"); }, "-500-0"},
      {"trailing junk", [](const std::string& k) { Text(k, "0.5-3-junk"); }, "0.5-3-junk"},
      {"zero price", [](const std::string& k) { Text(k, "0-0"); }, "0-0"},
      {"int", [](const std::string& k) { DataManager::SetInt(k, 500); }, "500"},
      {"NaN float", [](const std::string& k) { DataManager::Store().SetFloat(k, kNaN); }, "nan"},
  };
  for (const SavedCase& c : cases) {
    c.store(key);
    EXPECT_EQ(SalvageDamagedCoinAmount(key, CoinDomain::Positive), !c.text.empty()) << c.label;
    if (!c.text.empty()) ExpectSalvaged(key, c.text, c.label);
    // Removes both the key and its .corrupt copy, so the next case cannot find the copy this one
    // left.
    DataManager::DeleteAllData();
  }
  // The same "0-0" that was refused as a price above is a valid coin total: a player may own
  // nothing, but a price must be above zero. A key that is absent is not damage either and reports
  // false.
  Text("Termite_gametotalGameCoin", "0-0");
  EXPECT_FALSE(SalvageDamagedCoinAmount("Termite_gametotalGameCoin", CoinDomain::NotNegative));
  EXPECT_FALSE(SalvageDamagedCoinAmount("absent", CoinDomain::NotNegative));
}

TEST_F(SavedDataRepairTest, WholeNumbersOutsideTheirRangeAreSalvaged) {
  const std::string key = "level_number";
  // Both bounds belong to the range, so 1 and 1000 stay. The type counts as well as the number:
  // the text "7" would be in range, but it is set aside because it was not saved as an int.
  const SavedCase cases[] = {
      {"lowest", [](const std::string& k) { DataManager::SetInt(k, 1); }, ""},
      {"highest", [](const std::string& k) { DataManager::SetInt(k, 1000); }, ""},
      {"negative", [](const std::string& k) { DataManager::SetInt(k, -5); }, "-5"},
      {"int's end", [](const std::string& k) { DataManager::SetInt(k, 2147483647); }, "2147483647"},
      {"float", [](const std::string& k) { DataManager::SetFloat(k, 7.5f); }, "7.5"},
      {"text", [](const std::string& k) { Text(k, "7"); }, "7"},
  };
  for (const SavedCase& c : cases) {
    c.store(key);
    EXPECT_EQ(SalvageWholeNumberOutside(key, 1, 1000), !c.text.empty()) << c.label;
    if (!c.text.empty()) ExpectSalvaged(key, c.text, c.label);
    DataManager::DeleteAllData();
  }
}

TEST_F(SavedDataRepairTest, NumbersOtherThanTheExpectedOneAreSalvaged) {
  const std::string key = "Termite_game_number_value";
  // The returned function holds its own copy of v, because it is called by the loop below, long
  // after the parameter is gone.
  auto real = [](float v) { return [v](const std::string& k) { DataManager::Store().SetFloat(k, v); }; };
  // The value must be the float 3 itself. An int 3 is set aside for its type, and the copy shows a
  // float in its short form, so 1e9 becomes "1e+09".
  const SavedCase cases[] = {
      {"the expected", real(3), ""},
      {"another count", real(4), "4"},
      {"zero", real(0), "0"},
      {"negative", real(-3), "-3"},
      {"NaN", real(kNaN), "nan"},
      {"huge", real(1e9f), "1e+09"},
      {"infinity", real(kInfinity), "inf"},
      {"int", [](const std::string& k) { DataManager::SetInt(k, 3); }, "3"},
  };
  for (const SavedCase& c : cases) {
    c.store(key);
    EXPECT_EQ(SalvageNumberOtherThan(key, 3), !c.text.empty()) << c.label;
    if (!c.text.empty()) ExpectSalvaged(key, c.text, c.label);
    DataManager::DeleteAllData();
  }
}

// Builds a track that has not been loaded: a price of 40 coins that grows by a factor of 1.45 with
// each level, and a value that changes by step as mode says. In Percentage mode the value is
// multiplied by step, so 0.9 shrinks it.
GamePredefineData Track(const char* name, float initialValue, GamePredefineData::Mode mode, float step) {
  GamePredefineData t;
  t.name = name;
  t.initialCost = 40;
  t.costPercentage = 1.45f;
  t.initialValue = initialValue;
  t.valueMode = mode;
  t.valuePercentage = step;
  return t;
}

TEST_F(SavedDataRepairTest, UpgradeTracksLoadTheirDefaultsInsteadOfDamage) {
  using Mode = GamePredefineData::Mode;
  struct Case {
    GamePredefineData track;
    float savedValue;
  };
  const Case cases[] = {
      {Track("speed", 1, Mode::Add, 0.15f), 0},       {Track("speed", 1, Mode::Add, 0.15f), -1},
      {Track("speed", 1, Mode::Add, 0.15f), kNaN},    {Track("number", 1, Mode::Add, 1), -3},
      {Track("number", 1, Mode::Add, 1), 1e9f},       {Track("number", 1, Mode::Add, 1), kInfinity},
      {Track("delay", 6, Mode::Percentage, 0.9f), 0}, {Track("delay", 6, Mode::Percentage, 0.9f), 7},
  };
  // Each case is taken by value because Load() changes the track. All three keys are damaged at
  // once. The refused level of -4 becomes 0, and with it the price must be 40 and the value the
  // initial one; a saved delay of 7 fails because level 0 gives 6.
  for (Case c : cases) {
    DataManager::Store().SetFloat(c.track.ValueKey(), c.savedValue);
    DataManager::SetString(c.track.CostKey(), "-5-2");
    DataManager::SetInt(c.track.LevelKey(), -4);
    c.track.Load();
    EXPECT_EQ(c.track.value, c.track.initialValue) << c.track.name << " " << c.savedValue;
    EXPECT_TRUE(c.track.FinalCost() == IdleCurrency(40)) << c.track.name;
    EXPECT_EQ(c.track.level, 0) << c.track.name;
    EXPECT_TRUE(DataManager::HasKey(c.track.ValueKey() + ".corrupt")) << c.track.name << " " << c.savedValue;
    DataManager::DeleteAllData();
  }
}

// Only the level is read from a save; price and value are rebuilt from it, and saved ones that
// disagree are set aside.
TEST_F(SavedDataRepairTest, PriceAndValueAreRebuiltFromTheLevel) {
  struct Case {
    const char* label;
    int savedLevel;
    const char* savedCost;  // nullptr: none saved
    float savedValue;       // NaN: none saved
    int level;              // as loaded
    std::vector<std::string> salvaged;
  };
  const GamePredefineData speed = Track("speed", 1, GamePredefineData::Mode::Add, 0.15f);
  // Stands for an honest save: from an empty store, two purchases bring the price to 40 × 1.45 ×
  // 1.45 = 84.1 coins. Its price text and value are what a save at level 2 must hold to be
  // accepted.
  GamePredefineData bought = speed;
  bought.Load();
  bought.IncrementCost();
  bought.IncrementCost();
  const std::string boughtCost = IdleCurrency::GetAsStringToSave(bought.FinalCost());
  // A price or value can be sound in itself and still be refused: "40-0" is the right price for
  // level 0 but not for level 2. A missing price or value is no damage and is simply rebuilt,
  // whereas a refused level takes the track back to 0.
  const Case cases[] = {
      {"as bought", 2, boughtCost.c_str(), bought.value, 2, {}},
      {"a speed of 100 at level 2", 2, boughtCost.c_str(), 100, 2, {"speed_value"}},
      {"a price of 1e-301", 0, "0.1--300", 1, 0, {"speed_previousUpgradeCost"}},
      {"the price of another level", 2, "40-0", bought.value, 2, {"speed_previousUpgradeCost"}},
      {"level 10,000", 10'000, nullptr, kNaN, 0, {"speed_level"}},
      {"only a level", 2, nullptr, kNaN, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataManager::SetInt(speed.LevelKey(), c.savedLevel);
    if (c.savedCost != nullptr) DataManager::SetString(speed.CostKey(), c.savedCost);
    // NaN never equals itself, so only isnan can recognise the mark for a value that is not saved.
    if (!std::isnan(c.savedValue)) DataManager::Store().SetFloat(speed.ValueKey(), c.savedValue);
    GamePredefineData loaded = speed;
    loaded.Load();
    EXPECT_EQ(loaded.level, c.level);
    GamePredefineData rule = speed;
    // The store is emptied after the track under test has loaded and before the reference loads.
    // Otherwise the reference would start from the saved level and the purchases below would be
    // counted on top of it. The captured log is not touched and still holds the messages checked
    // below.
    DataManager::DeleteAllData();
    rule.Load();
    for (int i = 0; i < c.level; ++i) rule.IncrementCost();
    EXPECT_EQ(IdleCurrency::GetAsStringToSave(loaded.FinalCost()), IdleCurrency::GetAsStringToSave(rule.FinalCost()));
    EXPECT_EQ(loaded.value, rule.value);
    for (const char* key : {"speed_level", "speed_previousUpgradeCost", "speed_value"}) {
      // Every key is checked both ways, so a sound value that gets set aside fails the test as
      // much as damage that goes unnoticed.
      const bool wanted = std::find(c.salvaged.begin(), c.salvaged.end(), key) != c.salvaged.end();
      EXPECT_EQ(log_.Sink().HasContaining(engine::LogLevel::Error, std::string("saved value of ") + key + " is"),
                wanted)
          << key;
    }
    log_.Sink().Clear();
    DataManager::DeleteAllData();
  }
}

TEST_F(SavedDataRepairTest, ATracksHighestLevelIsTheLastWithAUsablePriceAndValue) {
  using Mode = GamePredefineData::Mode;
  struct Case {
    const char* label;
    float costFactor;
    GamePredefineData track;
    int highest;
  };
  const Case cases[] = {
      // 40 × 0.5^5 = 1.25 coins; one more is under a coin, which would buy without end.
      {"a shrinking price", 0.5f, Track("speed", 1, Mode::Add, 0.15f), 5},
      {"a steady price", 1, Track("speed", 1, Mode::Add, 0.15f), GamePredefineData::kHighestLevel},
      // 40 × 10^k passes what a double holds at k = 307.
      {"a price past a double", 10, Track("speed", 1, Mode::Add, 0.15f), 305},
      // 1 × 0.5^k reaches zero as a float after 149 halvings.
      {"a value that reaches zero", 1, Track("delay", 1, Mode::Percentage, 0.5f), 149},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.label);
    // Track() fixes the price factor at 1.45, so the case's own factor has to be in place before
    // Load() works out prices.
    c.track.costPercentage = c.costFactor;
    c.track.Load();
    // For the shrinking price, a sixth purchase would give 40 × 0.5^6 = 0.625 coins, so 5 is the
    // last level. For the halved value, 2^-149 is the smallest positive float and the next halving
    // rounds to zero, so 149 is the last.
    EXPECT_EQ(c.track.HighestLevel(), c.highest);
    // A level too high is not lowered to the highest one but refused as damage, which takes the
    // track back to 0.
    DataManager::SetInt(c.track.LevelKey(), c.highest + 1);
    c.track.Load();
    EXPECT_EQ(c.track.level, 0) << "one past the highest is refused";
    DataManager::SetInt(c.track.LevelKey(), c.highest);
    c.track.Load();
    EXPECT_EQ(c.track.level, c.highest);
    EXPECT_FALSE(c.track.HasNextLevel());
    DataManager::DeleteAllData();
  }
}

TEST_F(SavedDataRepairTest, ValuesTheRuleReachesAreKept) {
  GamePredefineData speed = Track("speed", 1, GamePredefineData::Mode::Add, 0.15f);
  GamePredefineData delay = Track("delay", 6, GamePredefineData::Mode::Percentage, 0.9f);
  for (GamePredefineData* t : {&speed, &delay}) {
    t->Load();
    for (int i = 0; i < 50; ++i) t->IncrementCost();
    t->Store();
    // Load() writes into the same track, so the bought value is kept aside first. The comparison
    // is exact: after 50 rounded float steps the rebuilt value must still match to the last bit,
    // or an honest save would count as damaged.
    const float stored = t->value;
    t->Load();
    EXPECT_EQ(t->value, stored) << t->name;
    EXPECT_EQ(t->level, 50) << t->name;
    EXPECT_FALSE(DataManager::HasKey(t->ValueKey() + ".corrupt")) << t->name;
  }
}

TEST_F(SavedDataRepairTest, HungerRowsOutsideTheTableAreSalvaged) {
  GamePredefineDataForHunger hunger;
  hunger.name = "Termite_game_hunger";
  hunger.raws.resize(3);
  // Three rows make 0 to 2 valid, so 3 is the first row past the table. The store is not emptied
  // between rows, so the copy of each refused row must also replace the one before it.
  for (int row : {-1, 3, 2147483647}) {
    DataManager::SetInt(hunger.LevelKey(), row);
    hunger.Load();
    EXPECT_EQ(hunger.level, 0) << row;
    EXPECT_EQ(DataManager::GetString(hunger.LevelKey() + ".corrupt"), std::to_string(row));
  }
  DataManager::SetInt(hunger.LevelKey(), 2);
  hunger.Load();
  EXPECT_EQ(hunger.level, 2);
}

}  // namespace
}  // namespace nibblewick::testing
