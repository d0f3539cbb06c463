// CoinAmountReadTest.cpp: the facade keeps a coin amount parsed between reads. Whatever writes
// the key, or may have changed the store behind the facade, the next read answers what the
// store holds; a write or a commit that fails leaves no amount the store does not hold.
#include <functional>
#include <memory>
#include <string>

#include "MemoryStoreTest.h"
#include "engine/diagnostics/Errors.h"
#include "persistence/DataManagerRecords.h"
#include "persistence/IdleCurrencyDatabaseProperty.h"

namespace nibblewick {
namespace {

using MyCurrency::IdleCurrency;

constexpr const char* kKey = "Termite_gametotalGameCoin";
const IdleCurrency kDefault(0.1, 2);
constexpr const char* kDefaultText = "0.1-2";

std::string SavedForm(const IdleCurrency& amount) { return IdleCurrency::GetAsStringToSave(amount); }
std::string ReadTotal() { return SavedForm(DataManager::GetIdleCurrency(kKey, kDefault)); }

// Counts the texts it hands out; its writes fail while failWrites is set, as a full disk fails
// them. A commit can be made to end as the app's store leaves a failed one: the store as at the
// transaction's start, and no error.
class TroubledStore : public engine::MemoryPreferencesStore {
 public:
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    ++textReads;
    return MemoryPreferencesStore::GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override {
    Check();
    MemoryPreferencesStore::SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    Check();
    MemoryPreferencesStore::SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Check();
    MemoryPreferencesStore::SetString(key, value);
  }
  void DeleteKey(std::string_view key) override {
    Check();
    MemoryPreferencesStore::DeleteKey(key);
  }
  void BeginTransaction() override { before_ = MemoryPreferencesStore::GetString(kKey, ""); }
  void CommitTransaction() override {
    if (commitsFail) MemoryPreferencesStore::SetString(kKey, before_);
  }

  int textReads = 0;
  bool failWrites = false;
  bool commitsFail = false;

 private:
  void Check() const {
    if (failWrites) throw engine::Error("disk full");
  }
  std::string before_;
};

class CoinAmountReadTest : public testing::MemoryStoreTest {
 protected:
  void SetUp() override {
    auto store = std::make_unique<TroubledStore>();
    store_ = store.get();
    DataManager::InstallStore(std::move(store));
  }
  // The total stored as 0.5-3 and read once, so that the facade holds it parsed.
  void StartWithAReadTotal() {
    DataManager::SetIdleCurrency(kKey, IdleCurrency(0.5, 3));
    ASSERT_EQ(ReadTotal(), "0.5-3");
  }
  TroubledStore& Troubled() { return *store_; }

 private:
  TroubledStore* store_ = nullptr;
};

TEST_F(CoinAmountReadTest, TheNextReadSeesAWriteThroughEveryPath) {
  const struct {
    const char* path;
    std::function<void()> write;
    const char* read;  // the saved form of the next read
  } cases[] = {
      {"the total's property", [] { IdleCurrencyDatabaseProperty(kKey, kDefault).SetValue(IdleCurrency(0.7, 4)); },
       "0.7-4"},
      {"the property's addition", [] { IdleCurrencyDatabaseProperty(kKey, kDefault).AddToValue(IdleCurrency(0.5, 3)); },
       "0.1-4"},
      {"the coin writer", [] { DataManager::SetIdleCurrency(kKey, IdleCurrency(0.25, 7)); }, "0.25-7"},
      {"a save form as text", [] { DataManager::SetString(kKey, "0.3-2"); }, "0.3-2"},
      {"other text", [] { DataManager::SetString(kKey, "abc"); }, kDefaultText},
      {"an int", [] { DataManager::SetInt(kKey, 7); }, kDefaultText},
      {"a float", [] { DataManager::SetFloat(kKey, 7); }, kDefaultText},
      {"a record", [] { DataManager::SetObject(kKey, 7); }, kDefaultText},
      {"the key's deletion", [] { DataManager::DeleteKey(kKey); }, kDefaultText},
      {"deleting everything", [] { DataManager::DeleteAllData(); }, kDefaultText},
      {"setting the text aside", [] { DataManager::SalvageDamaged(kKey, "test"); }, kDefaultText},
      {"the store itself", [] { DataManager::Store().SetString(kKey, "0.9-9"); }, "0.9-9"},
      {"a transaction",
       [] {
         DataManager::Transaction action;
         DataManager::SetIdleCurrency(kKey, IdleCurrency(0.2, 2));
       },
       "0.2-2"},
      {"another store",
       [] {
         auto other = std::make_unique<engine::MemoryPreferencesStore>();
         other->SetString(kKey, "0.4-1");
         DataManager::InstallStore(std::move(other));
       },
       "0.4-1"},
  };
  for (const auto& c : cases) {
    SetUp();
    StartWithAReadTotal();
    c.write();
    EXPECT_EQ(ReadTotal(), c.read) << c.path;
  }
}

TEST_F(CoinAmountReadTest, AnUnchangedTotalIsNotReadFromTheStoreAgain) {
  StartWithAReadTotal();
  Troubled().textReads = 0;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadTotal(), "0.5-3");
  IdleCurrencyDatabaseProperty(kKey, kDefault).AddToValue(IdleCurrency(0.5, 3));
  EXPECT_EQ(ReadTotal(), "0.1-4");
  EXPECT_EQ(Troubled().textReads, 0);
  // Past a transaction the store is asked once more.
  { DataManager::Transaction action; }
  EXPECT_EQ(ReadTotal(), "0.1-4");
  EXPECT_EQ(ReadTotal(), "0.1-4");
  EXPECT_EQ(Troubled().textReads, 1);
}

TEST_F(CoinAmountReadTest, AWriteThatFailsLeavesTheStoredTotal) {
  const struct {
    const char* path;
    std::function<void()> write;
  } cases[] = {
      {"the total's property", [] { IdleCurrencyDatabaseProperty(kKey, kDefault).SetValue(IdleCurrency(0.7, 4)); }},
      {"the property's addition",
       [] { IdleCurrencyDatabaseProperty(kKey, kDefault).AddToValue(IdleCurrency(0.5, 3)); }},
      {"a save form as text", [] { DataManager::SetString(kKey, "0.3-2"); }},
      {"the key's deletion", [] { DataManager::DeleteKey(kKey); }},
  };
  for (const auto& c : cases) {
    SetUp();
    StartWithAReadTotal();
    Troubled().failWrites = true;
    EXPECT_THROW(c.write(), engine::Error) << c.path;
    Troubled().failWrites = false;
    EXPECT_EQ(ReadTotal(), "0.5-3") << c.path;
  }
}

TEST_F(CoinAmountReadTest, ACommitThatFailsLeavesTheTotalFromBeforeTheAction) {
  StartWithAReadTotal();
  Troubled().commitsFail = true;
  {
    DataManager::Transaction purchase;
    DataManager::SetIdleCurrency(kKey, IdleCurrency(0.2, 2));
    EXPECT_EQ(ReadTotal(), "0.2-2");  // reads inside the action see its writes
  }
  EXPECT_EQ(ReadTotal(), "0.5-3");
}

TEST_F(CoinAmountReadTest, ADamagedTotalRaisesOnEveryRead) {
  StartWithAReadTotal();
  DataManager::SetString(kKey, "x-3");
  EXPECT_THROW(ReadTotal(), engine::FormatError);
  EXPECT_THROW(ReadTotal(), engine::FormatError);
  DataManager::SetString(kKey, "0.6-1");
  EXPECT_EQ(ReadTotal(), "0.6-1");
}

}  // namespace
}  // namespace nibblewick
