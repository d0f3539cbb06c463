// MemoryStoreTest.h: a fixture that binds a store of its own (fresh, in memory) behind
// DataManager for each test: the persistence layer's piece of a game context.
#pragma once

#include <gtest/gtest.h>

#include "persistence/DataManager.h"
#include "persistence/StoreState.h"

namespace nibblewick::testing {

class MemoryStoreTest : public ::testing::Test {
 protected:
  engine::PreferencesStore& Store() { return DataManager::Store(); }

 private:
  StoreState store_;
  CurrentStore::Binding bound_{store_};
};

}  // namespace nibblewick::testing
