// StoreFixture.h: a fresh in-memory preferences store for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/devices/MemoryPreferencesStore.h"
#include "persistence/DataManager.h"

namespace nibblewick::testing {

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() { DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>()); }
  ~StoreTest() override { DataManager::InstallStore(nullptr); }
};

}  // namespace nibblewick::testing
