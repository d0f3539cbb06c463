// StaticData.cpp: the bound run's feedback switches and mini-game data, created at first use.
#include "core/StaticData.h"

#include "core/CoreState.h"

namespace nibblewick {
namespace {

BoolDatabaseProperty& Switch(std::unique_ptr<BoolDatabaseProperty>& slot, const char* key) {
  if (!slot) slot = std::make_unique<BoolDatabaseProperty>(key, true);
  return *slot;
}

}  // namespace

BoolDatabaseProperty& StaticData::soundPreferance() { return Switch(CurrentCore::Get().sound, "sound_preferance"); }

BoolDatabaseProperty& StaticData::musicPreferance() { return Switch(CurrentCore::Get().music, "music_preferance"); }

BoolDatabaseProperty& StaticData::hapticPreferance() { return Switch(CurrentCore::Get().haptic, "haptic_preferance"); }

std::vector<std::shared_ptr<GameDataWrapper>>& StaticData::gameDataWrappers() { return CurrentCore::Get().gameData; }

}  // namespace nibblewick
