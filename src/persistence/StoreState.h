// StoreState.h: one run's store as DataManager reaches it: the store itself, the coin amounts
// parsed from it, and the transaction scopes open on it.
#pragma once

#include <memory>

#include "engine/context/RunSlot.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "persistence/ParsedCoinAmounts.h"

namespace nibblewick {

struct StoreState {
  // A fresh in-memory store until the app installs its own.
  std::unique_ptr<engine::PreferencesStore> store = std::make_unique<engine::MemoryPreferencesStore>();
  ParsedCoinAmounts parsedCoins;
  int openTransactions = 0;  // DataManager::Transaction scopes alive now
};

// The store DataManager's static calls use: the bound game context's.
using CurrentStore = engine::RunSlot<StoreState>;

}  // namespace nibblewick
