// MemoryStoreTest.h: a fixture that gives each test a fresh in-memory store behind DataManager.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/devices/MemoryPreferencesStore.h"
#include "persistence/DataManager.h"

namespace nibblewick::testing {

class MemoryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>()); }
  void TearDown() override { DataManager::InstallStore(nullptr); }

  engine::PreferencesStore& Store() { return DataManager::Store(); }
};

}  // namespace nibblewick::testing
