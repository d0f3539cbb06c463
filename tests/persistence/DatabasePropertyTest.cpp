// DatabasePropertyTest.cpp: persistent properties keep no copy, write the store before telling
// listeners, and tell them on every write.
#include <vector>

#include "MemoryStoreTest.h"
#include "engine/diagnostics/Errors.h"
#include "persistence/BoolDatabaseProperty.h"
#include "persistence/FloatDatabaseProperty.h"
#include "persistence/IdleCurrencyDatabaseProperty.h"
#include "persistence/IntDatabaseProperty.h"

namespace nibblewick {
namespace {

using MyCurrency::IdleCurrency;

// Each test gets a store of its own from the base fixture, so short keys such as "c" can be reused
// without one test seeing another's values. The tests write through a property and read through
// DataManager, or the other way round, which exposes a value held in the property object instead
// of the store. Listeners record what they receive, so the order, number and content of the calls
// can be compared at the end.
class DatabasePropertyTest : public testing::MemoryStoreTest {};

TEST_F(DatabasePropertyTest, ConstructionTouchesNothingAndAbsentKeysReadTheDefault) {
  IntDatabaseProperty levelNumber("level_number", 1);
  EXPECT_EQ(levelNumber.Value(), 1);
  EXPECT_EQ(levelNumber.key(), "level_number");
  EXPECT_EQ(levelNumber.defaultValue(), 1);
  // Checked after the reads, so neither the constructor nor Value() may save the default as a side
  // effect.
  EXPECT_FALSE(DataManager::HasKey("level_number"));
}

TEST_F(DatabasePropertyTest, EveryWriteStoresThenNotifiesEvenWhenUnchanged) {
  IntDatabaseProperty levelNumber("level_number", 1);
  std::vector<int> seenInStore;
  levelNumber.AddListner([&](int value) {
    // The listener reads the store itself, with -1 standing for an absent key. A notification sent
    // before the write would therefore fail on the very first SetValue.
    EXPECT_EQ(DataManager::GetInt("level_number", -1), value);
    seenInStore.push_back(value);
  });
  // The first write equals the default and the second equals the stored value. A shortcut that
  // skips unchanged values would lose one or both of the leading 1s.
  levelNumber.SetValue(1);
  levelNumber.SetValue(1);
  levelNumber.SetValue(4);
  EXPECT_EQ(seenInStore, (std::vector<int>{1, 1, 4}));
}

TEST_F(DatabasePropertyTest, NoCopyIsKeptSoOtherWritersShowAtOnce) {
  FloatDatabaseProperty speed("Speed_value", 1.5f);
  speed.SetValue(2);
  DataManager::SetFloat("Speed_value", 3);
  EXPECT_EQ(speed.Value(), 3);
  // A second property on the same key sees the stored 3, and its own default of 0 does not count
  // while the key exists.
  FloatDatabaseProperty sameKey("Speed_value", 0);
  EXPECT_EQ(sameKey.Value(), 3);
}

TEST_F(DatabasePropertyTest, ListenersRunInOrderAndRemovalTakesTheToken) {
  IntDatabaseProperty counter("c", 0);
  std::vector<std::string> calls;
  auto first = counter.AddListner([&](int) { calls.push_back("first"); });
  counter.AddListner([&](int) { calls.push_back("second"); });
  // Token 0 means that nothing was registered, so the writes below must not try to call an empty
  // function.
  EXPECT_EQ(counter.AddListner(nullptr), 0u);
  counter.SetValue(1);
  counter.RemoveListner(first);
  // A token that was already removed and the token 0 are both ignored. "second" must still be
  // called by the next write, which gives it two entries in the list.
  counter.RemoveListner(first);
  counter.RemoveListner(0);
  counter.SetValue(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(DatabasePropertyTest, AddToValueStoresNotifiesAndReturnsTheSum) {
  IntDatabaseProperty counter("c", 0);
  counter.SetValue(3);
  std::vector<int> seen;
  counter.AddListner([&](int value) { seen.push_back(value); });
  EXPECT_EQ(counter.AddToValue(5), 8);
  EXPECT_EQ(DataManager::GetInt("c", 0), 8);
  EXPECT_EQ(seen, (std::vector<int>{8}));

  FloatDatabaseProperty speed("s", 1.5f);
  // Nothing is stored under "s" yet, so the sum starts from the default. 1.5, 0.25 and 1.75 are
  // exact in binary, which makes the plain float comparison valid.
  EXPECT_EQ(speed.AddToValue(0.25f), 1.75f);
  EXPECT_EQ(DataManager::GetFloat("s", 0), 1.75f);
}

TEST_F(DatabasePropertyTest, IntAdditionWrapsInsteadOfOverflowing) {
  IntDatabaseProperty counter("c", 0);
  counter.SetValue(std::numeric_limits<int>::max());
  // Overflow of a signed int is undefined in C++, so the property cannot use a bare + here. The
  // largest int plus 1 has to come out as the smallest.
  EXPECT_EQ(counter.AddToValue(1), std::numeric_limits<int>::min());
}

TEST_F(DatabasePropertyTest, InstantValueGoesToTheNewListenerAlone) {
  BoolDatabaseProperty sound("sound_preferance", true);
  int others = 0;
  sound.AddListner([&](bool) { ++others; });
  std::vector<bool> received;
  sound.AddListnerAndReceiveInstantValue([&](bool value) { received.push_back(value); });
  // The key is absent at this point, so the instant value is the default, true. The listener added
  // earlier must not be called for it.
  EXPECT_EQ(received, (std::vector<bool>{true}));
  EXPECT_EQ(others, 0);
  EXPECT_EQ(sound.AddListnerAndReceiveInstantValue(nullptr), 0u);
  sound.SetValue(false);
  EXPECT_EQ(received, (std::vector<bool>{true, false}));
  // A bool is kept as an int, with false as 0. The -1 would show that nothing was written as an
  // int.
  EXPECT_EQ(DataManager::GetInt("sound_preferance", -1), 0);
}

TEST_F(DatabasePropertyTest, BoolAddToValueStoresAndTellsNothing) {
  BoolDatabaseProperty haptic("haptic_preferance", true);
  int calls = 0;
  haptic.AddListner([&](bool) { ++calls; });
  EXPECT_TRUE(haptic.AddToValue(true));
  EXPECT_FALSE(haptic.AddToValue(false));
  EXPECT_FALSE(DataManager::HasKey("haptic_preferance"));
  EXPECT_EQ(calls, 0);
  // A stored 2 reads as false, although it is nonzero and the default is true. The reading must
  // not become a test for "not zero".
  DataManager::SetInt("haptic_preferance", 2);
  EXPECT_FALSE(haptic.Value());
}

TEST_F(DatabasePropertyTest, RemoveSavedValueRestoresTheDefaultSilently) {
  IntDatabaseProperty levelIndex("level_index", 0);
  int calls = 0;
  levelIndex.AddListner([&](int) { ++calls; });
  levelIndex.SetValue(3);
  levelIndex.RemoveSavedValue();
  EXPECT_EQ(levelIndex.Value(), 0);
  EXPECT_FALSE(DataManager::HasKey("level_index"));
  // The one call comes from SetValue(3); the removal itself adds none.
  EXPECT_EQ(calls, 1);
}

TEST_F(DatabasePropertyTest, CoinTotalAddsWithTheCurrencyAddition) {
  IdleCurrencyDatabaseProperty coins("Termite_gametotalGameCoin", IdleCurrency(0.1, 2));
  EXPECT_EQ(coins.Value().Value(), 0.1);
  coins.SetValue(IdleCurrency(0.5, 3));
  std::vector<std::string> seen;
  coins.AddListner([&](IdleCurrency value) { seen.push_back(IdleCurrency::GetAsStringToSave(value)); });
  // 0.5 and 0.7 at exponent 3 make 1.2 at exponent 3, which is carried to 0.12 at exponent 4. The
  // saved text joins the two parts with a dash, "0.12-4".
  IdleCurrency sum = coins.AddToValue(IdleCurrency(0.7, 3));
  EXPECT_EQ(sum.Value(), 0.12);
  EXPECT_EQ(sum.Exp(), 4);
  EXPECT_EQ(DataManager::GetString("Termite_gametotalGameCoin"), "0.12-4");
  EXPECT_EQ(seen, (std::vector<std::string>{"0.12-4"}));
}

TEST_F(DatabasePropertyTest, DamagedCoinTotalRaisesFromTheRead) {
  IdleCurrencyDatabaseProperty coins("Bug_gametotalGameCoin", IdleCurrency(0.1, 2));
  DataManager::SetString("Bug_gametotalGameCoin", "x-3");
  EXPECT_THROW(coins.Value(), engine::FormatError);
  // The addition has to read the old total first, so it throws before it writes and the damaged
  // text stays in the store.
  EXPECT_THROW(coins.AddToValue(IdleCurrency(0.1, 1)), engine::FormatError);
  EXPECT_EQ(DataManager::GetString("Bug_gametotalGameCoin"), "x-3");
}

TEST_F(DatabasePropertyTest, AListenerErrorReachesTheWriterAfterTheStoreWrite) {
  IntDatabaseProperty counter("c", 0);
  counter.AddListner([](int) { throw engine::ArgumentError("listener failed"); });
  EXPECT_THROW(counter.SetValue(5), engine::ArgumentError);
  // The write is not rolled back when a listener throws: SetValue fails for its caller, yet 5 is
  // stored.
  EXPECT_EQ(DataManager::GetInt("c", 0), 5);
}

}  // namespace
}  // namespace nibblewick
