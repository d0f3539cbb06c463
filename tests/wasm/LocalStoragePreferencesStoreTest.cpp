// LocalStoragePreferencesStoreTest.cpp: the web save at the browser's edges, under node with the
// stand-in localStorage (local-storage.js): one item per save that a reload reads back, nothing
// written before a transaction's commit, damaged items set aside whole, and a full or disabled
// storage ending in a logged message with the game going on in memory.
#include "platform/web/LocalStoragePreferencesStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/OpenWebPreferencesStore.h"

// The stand-in's controls (local-storage.js).
// clang-format off
EM_JS(void, nibblewick_test_storage_reset, (), {
  nibblewickStorageStandIn.items.clear();
  nibblewickStorageStandIn.quota = 5 * 1024 * 1024;
  nibblewickStorageStandIn.disabled = false;
});
EM_JS(void, nibblewick_test_storage_quota, (int units), { nibblewickStorageStandIn.quota = units; });
EM_JS(void, nibblewick_test_storage_disable, (int disabled), { nibblewickStorageStandIn.disabled = disabled !== 0; });
// The item keys, one a line, allocated with malloc.
EM_JS(char*, nibblewick_test_storage_keys, (), {
  const text = Array.from(nibblewickStorageStandIn.items.keys()).join('\n');
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace nibblewick::platform {
namespace {

using engine::LogLevel;

// Every item of the stand-in storage, and its limits back to a browser's usual ones.
class LocalStorageStore : public ::testing::Test {
 protected:
  void SetUp() override { ResetStorage(); }
  void TearDown() override { ResetStorage(); }

  static void ResetStorage() { nibblewick_test_storage_reset(); }
  static void SetQuota(int units) { nibblewick_test_storage_quota(units); }
  static void SetDisabled(bool disabled) { nibblewick_test_storage_disable(disabled ? 1 : 0); }
  // The keys of every item, in the order they were first written.
  static std::vector<std::string> ItemKeys() {
    char* text = nibblewick_test_storage_keys();
    std::vector<std::string> keys;
    for (std::string_view rest = text; !rest.empty();) {
      const std::size_t end = rest.find('\n');
      keys.emplace_back(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    std::free(text);
    return keys;
  }

  engine::ScopedLogCapture log_;
  const std::string item_ = LocalStoragePreferencesStore::kItem;
};

TEST_F(LocalStorageStore, AReloadReadsBackEveryKindFromTheOneItem) {
  {
    LocalStoragePreferencesStore store;
    store.SetInt("level", 12);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", std::string("A\0nn \xC3\xA9", 7));
    store.SetString(std::string("\xFF\xFEkey", 5), "\x80 not utf-8");
  }
  EXPECT_EQ(ItemKeys(), std::vector<std::string>{item_});
  LocalStoragePreferencesStore reloaded;
  EXPECT_EQ(reloaded.GetInt("level", 0), 12);
  EXPECT_EQ(reloaded.GetFloat("volume", 0), 0.25f);
  EXPECT_EQ(reloaded.GetString("name", ""), std::string("A\0nn \xC3\xA9", 7));
  EXPECT_EQ(reloaded.GetString(std::string("\xFF\xFEkey", 5), ""), "\x80 not utf-8");
  EXPECT_TRUE(log_.Sink().Lines().empty());
}

TEST_F(LocalStorageStore, ATransactionReachesTheItemOnlyAtItsCommit) {
  LocalStoragePreferencesStore store;
  store.SetInt("coins", 1);
  const std::optional<std::string> before = BrowserStorage::Read(item_);
  store.BeginTransaction();
  store.SetInt("coins", 2);
  store.SetString("upgrade", "bought");
  store.DeleteKey("coins");
  EXPECT_EQ(BrowserStorage::Read(item_), before);
  EXPECT_FALSE(LocalStoragePreferencesStore().HasKey("upgrade"));  // a tab closed now keeps the old save
  store.CommitTransaction();
  LocalStoragePreferencesStore reloaded;
  EXPECT_FALSE(reloaded.HasKey("coins"));
  EXPECT_EQ(reloaded.GetString("upgrade", ""), "bought");
}

TEST_F(LocalStorageStore, ADamagedItemIsSetAsideWholeAndPlayStartsFromAnEmptySave) {
  // One of each kind of fault (SaveDocumentTest has them all): no JSON, another format, a bad entry.
  const std::vector<std::string> damaged = {
      "{\"format\":\"nibblewick-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"int\":1}",  // cut short
      "{\"format\":\"another-game\",\"version\":1,\"entries\":[]}",
      "{\"format\":\"nibblewick-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"float\":\"1.5x\"}]}",
  };
  for (const std::string& text : damaged) {
    ResetStorage();
    log_.Sink().Clear();
    BrowserStorage::Write(item_, text);
    LocalStoragePreferencesStore store;
    EXPECT_TRUE(store.ListKeys().empty()) << text;
    const std::vector<std::string> keys = ItemKeys();
    ASSERT_EQ(keys.size(), 1u) << text;
    EXPECT_TRUE(keys[0].starts_with(item_ + ".damaged-")) << keys[0];
    EXPECT_EQ(BrowserStorage::Read(keys[0]), text);
    EXPECT_TRUE(log_.Sink().HasContaining(LogLevel::Error, "it is kept as " + keys[0])) << text;
    store.SetInt("fresh", 1);
    EXPECT_EQ(LocalStoragePreferencesStore().GetInt("fresh", 0), 1);
  }
}

TEST_F(LocalStorageStore, ADamagedItemThatCannotBeCopiedStaysAsItIs) {
  const std::string text = "{\"format\":\"nibblewick-prefs\"";
  BrowserStorage::Write(item_, text);
  SetQuota(static_cast<int>(item_.size() + text.size()));
  EXPECT_THROW(LocalStoragePreferencesStore(), engine::Error);
  EXPECT_EQ(ItemKeys(), std::vector<std::string>{item_});
  EXPECT_EQ(BrowserStorage::Read(item_), text);
}

TEST_F(LocalStorageStore, AFullStorageIsLoggedAndTheGameGoesOnInMemory) {
  std::unique_ptr<FallbackPreferencesStore> store = OpenWebPreferencesStore(item_);
  store->SetString("small", "kept");
  SetQuota(200);
  store->SetString("big", std::string(400, 'x'));
  EXPECT_TRUE(store->IsInMemory());
  EXPECT_EQ(store->GetString("big", ""), std::string(400, 'x'));
  EXPECT_EQ(store->GetString("small", ""), "kept");
  EXPECT_TRUE(log_.Sink().HasContaining(LogLevel::Error, "the browser's storage for this site is full"));
  EXPECT_FALSE(LocalStoragePreferencesStore().HasKey("big"));  // the last whole save stays in the item
}

TEST_F(LocalStorageStore, ADisabledStorageIsLoggedAndTheGameGoesOnInMemory) {
  SetDisabled(true);
  EXPECT_THROW(LocalStoragePreferencesStore(), engine::Error);
  std::unique_ptr<FallbackPreferencesStore> store = OpenWebPreferencesStore(item_);
  EXPECT_TRUE(store->IsInMemory());
  EXPECT_TRUE(log_.Sink().HasContaining(LogLevel::Error, "private browsing"));
  store->SetInt("level", 3);
  EXPECT_EQ(store->GetInt("level", 0), 3);
}

}  // namespace
}  // namespace nibblewick::platform
