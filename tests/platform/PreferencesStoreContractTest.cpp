// PreferencesStoreContractTest.cpp: the behaviour every PreferencesStore shares, run against the
// in-memory store and the platform's persistent one alike: SQLite on the desktop, localStorage in
// the web build (run under node, see tests/wasm).
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/devices/MemoryPreferencesStore.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/BrowserStorage.h"
#include "platform/web/LocalStoragePreferencesStore.h"
#else
#include "platform/SqlitePreferencesStore.h"
#endif

namespace nibblewick {
namespace {

using engine::PreferencesStore;
using engine::PrefKey;
using engine::PrefKind;

// Runs one set of tests against different stores through the PreferencesStore interface alone. The
// suite instantiation at the end supplies one StoreFactory per store, and before each test the
// fixture hands that factory a fresh folder and keeps the store it makes. No test sees another's
// keys, so each writes whatever it later reads. A store added to that list has to pass every test
// unchanged.
struct StoreFactory {
  const char* name;
  std::function<std::unique_ptr<PreferencesStore>(const std::filesystem::path&)> make;
  // GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
  // struct would be shown as raw bytes.
  friend void PrintTo(const StoreFactory& f, std::ostream* os) { *os << f.name; }
};

class PreferencesStoreContract : public ::testing::TestWithParam<StoreFactory> {
 protected:
  void SetUp() override { store_ = GetParam().make(dir_.Path()); }

  // Declared before store_ so that it is destroyed after it: the store lets go of its file before
  // the folder is removed.
  testing::TempDir dir_;
  std::unique_ptr<PreferencesStore> store_;
};

TEST_P(PreferencesStoreContract, RoundTripsEveryKind) {
  constexpr float kFloats[] = {0.0f,
                               -0.0f,
                               1.5f,
                               -3.25e-20f,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::infinity()};
  // The explicit length 10 counts the nul (3 + 1 + 6); built from the bare literal, the string
  // would end at "nul". The quote and the SQL after it must come back as plain text.
  const std::string kStrings[] = {
      "", "0.5-3", "héllo wörld ✓", std::string("nul\0inside", 10), "'); DROP TABLE prefs; --", "{\"json\":[1,2]}"};
  for (int value : {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    store_->SetInt("int", value);
    // The default 7 is none of the values written, so a lost write cannot pass for a stored one.
    EXPECT_EQ(store_->GetInt("int", 7), value);
  }
  for (float value : kFloats) {
    store_->SetFloat("float", value);
    float read = store_->GetFloat("float", 7);
    EXPECT_EQ(read, value);
    // -0.0f == 0.0f holds, so the comparison above would miss a lost sign.
    EXPECT_EQ(std::signbit(read), std::signbit(value));
  }
  // NaN equals nothing, itself included, so it cannot go through the loop's EXPECT_EQ.
  store_->SetFloat("float", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(store_->GetFloat("float", 7)));
  for (const std::string& value : kStrings) {
    store_->SetString("string", value);
    EXPECT_EQ(store_->GetString("string", "default"), value);
  }
}

TEST_P(PreferencesStoreContract, AbsentKeysAndOtherKindsAnswerTheDefault) {
  EXPECT_EQ(store_->GetInt("absent", 5), 5);
  EXPECT_EQ(store_->GetFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(store_->GetString("absent", "d"), "d");
  EXPECT_FALSE(store_->HasKey("absent"));

  store_->SetInt("i", 3);
  store_->SetFloat("f", 1.5f);
  store_->SetString("s", "text");
  // Kinds are not converted into each other: the stored int 3 is not read as 3.0f, the caller gets
  // its 9.
  EXPECT_EQ(store_->GetFloat("i", 9), 9);
  EXPECT_EQ(store_->GetString("i", "d"), "d");
  EXPECT_EQ(store_->GetInt("f", 9), 9);
  EXPECT_EQ(store_->GetString("f", "d"), "d");
  EXPECT_EQ(store_->GetInt("s", 9), 9);
  EXPECT_EQ(store_->GetFloat("s", 9), 9);
}

TEST_P(PreferencesStoreContract, AWriteOfAnotherKindReplacesValueAndKind) {
  store_->SetInt("k", 3);
  store_->SetString("k", "three");
  EXPECT_EQ(store_->GetInt("k", -1), -1);
  EXPECT_EQ(store_->GetString("k", ""), "three");
  // One entry, not two: a key has a single kind, that of its last write.
  EXPECT_EQ(store_->ListKeys(), (std::vector<PrefKey>{{"k", PrefKind::String}}));
}

TEST_P(PreferencesStoreContract, ListsKeysSortedByByteOrderAndDeletes) {
  store_->SetString("b", "x");
  store_->SetInt("a", 1);
  store_->SetFloat("B", 2);
  // The UTF-8 bytes of é. Bytes compare as unsigned: 0x42 (B), 0x61 (a), 0x62 (b), 0xC3. Compared
  // as signed chars é would come first, and ignoring case would move B behind a.
  store_->SetInt("\xC3\xA9", 3);
  EXPECT_EQ(store_->ListKeys(),
            (std::vector<PrefKey>{
                {"B", PrefKind::Float}, {"a", PrefKind::Int}, {"b", PrefKind::String}, {"\xC3\xA9", PrefKind::Int}}));
  store_->DeleteKey("a");
  // Deleting an absent key does nothing; an exception here would fail the test.
  store_->DeleteKey("never there");
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_TRUE(store_->HasKey("b"));
  store_->DeleteAll();
  EXPECT_TRUE(store_->ListKeys().empty());
}

TEST_P(PreferencesStoreContract, WritesInsideATransactionReadBackAndStayAfterTheCommit) {
  // Written before the transaction, so that the delete inside it has an already stored key to
  // remove.
  store_->SetInt("kept", 1);
  store_->BeginTransaction();
  store_->SetInt("a", 1);
  store_->SetString("b", "x");
  store_->DeleteKey("kept");
  // Reads between begin and commit must see the pending writes and deletes, not the state before
  // the transaction.
  EXPECT_EQ(store_->GetInt("a", 0), 1);
  EXPECT_FALSE(store_->HasKey("kept"));
  store_->CommitTransaction();
  EXPECT_EQ(store_->GetString("b", ""), "x");
  EXPECT_EQ(store_->ListKeys(), (std::vector<PrefKey>{{"a", PrefKind::Int}, {"b", PrefKind::String}}));
}

#if defined(__EMSCRIPTEN__)
// Each test's own item, named after its folder; folder names come again once removed, items stay.
const StoreFactory kPersistentStore{"LocalStorage",
                                    [](const std::filesystem::path& dir) -> std::unique_ptr<PreferencesStore> {
                                      platform::BrowserStorage::Remove(dir.string());
                                      return std::make_unique<platform::LocalStoragePreferencesStore>(dir.string());
                                    }};
#else
const StoreFactory kPersistentStore{"Sqlite",
                                    [](const std::filesystem::path& dir) -> std::unique_ptr<PreferencesStore> {
                                      // The file lies in the test's own folder, so the store
                                      // starts without one and the file goes when the folder does.
                                      return std::make_unique<platform::SqlitePreferencesStore>(dir / "prefs.sqlite3");
                                    }};
#endif

// The last argument turns the factory's name into the test's suffix, as in
// RoundTripsEveryKind/Memory. GoogleTest wants these names unique and made of letters and digits,
// which a new factory's name must keep to.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesStoreContract,
    ::testing::Values(StoreFactory{"Memory",
                                   [](const std::filesystem::path&) -> std::unique_ptr<PreferencesStore> {
                                     return std::make_unique<engine::MemoryPreferencesStore>();
                                   }},
                      kPersistentStore),
    [](const ::testing::TestParamInfo<StoreFactory>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace nibblewick
