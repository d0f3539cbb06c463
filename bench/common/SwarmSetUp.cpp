// SwarmSetUp.cpp
#include "SwarmSetUp.h"

#include "BuildInfo.h"

#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick::bench {

std::string AuthoredDataFolder() { return std::string(NIBBLEWICK_ASSET_DIR) + "/data"; }

// Bought one upgrade at a time by the track's own rule, so the price grows as in play.
void SetSwarmSize(GamePredefineData& numberTrack, int creatures) {
  numberTrack.previousUpgradeCost = MyCurrency::IdleCurrency(numberTrack.initialCost);
  numberTrack.level = 0;
  numberTrack.value = numberTrack.initialValue;
  while (numberTrack.value < static_cast<float>(creatures) && numberTrack.level < GamePredefineData::kHighestLevel)
    numberTrack.IncrementCost();
  numberTrack.value = static_cast<float>(creatures);
}

QuietMemoryStore::QuietMemoryStore() {
  engine::Log::SetLevel(engine::LogLevel::Error);
  DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
}

QuietMemoryStore::~QuietMemoryStore() { DataManager::InstallStore(nullptr); }

}  // namespace nibblewick::bench
