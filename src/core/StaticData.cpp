// StaticData.cpp: the shared feedback switches and mini-game data, created at first use.
#include "core/StaticData.h"

namespace nibblewick {

BoolDatabaseProperty& StaticData::soundPreferance() {
  static BoolDatabaseProperty property("sound_preferance", true);
  return property;
}

BoolDatabaseProperty& StaticData::musicPreferance() {
  static BoolDatabaseProperty property("music_preferance", true);
  return property;
}

BoolDatabaseProperty& StaticData::hapticPreferance() {
  static BoolDatabaseProperty property("haptic_preferance", true);
  return property;
}

std::vector<std::shared_ptr<GameDataWrapper>>& StaticData::gameDataWrappers() {
  static std::vector<std::shared_ptr<GameDataWrapper>> copies;
  return copies;
}

}  // namespace nibblewick
