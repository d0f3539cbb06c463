// SwarmSetUp.cpp
#include "SwarmSetUp.h"

#include "BuildInfo.h"

#include <cmath>
#include <vector>

#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/scene/GameObject.h"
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

void GrowIntoSquareGrid(engine::Engine& engine, engine::GameObject& original, engine::GameObject* madeUnder, int count,
                        float spacing) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  std::vector<engine::GameObject*> copies;
  for (int i = 1; i < count; ++i) copies.push_back(&engine.Instantiate(original, madeUnder));
  // Moved under the original only now, so that no copy copies an earlier copy.
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const int cell = static_cast<int>(i) + 1;  // cell 0 is the original's
    const int column = cell % side, row = cell / side;
    copies[i]->SetParent(&original, false);
    copies[i]->transform().SetLocalPosition(
        {spacing * static_cast<float>(column), 0, spacing * static_cast<float>(row)});
  }
}

QuietMemoryStore::QuietMemoryStore() {
  engine::Log::SetLevel(engine::LogLevel::Error);
  DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
}

QuietMemoryStore::~QuietMemoryStore() { DataManager::InstallStore(nullptr); }

}  // namespace nibblewick::bench
