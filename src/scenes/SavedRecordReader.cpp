// SavedRecordReader.cpp: which record a key holds, by the prefixes the mini-games save under.
#include "scenes/SavedRecordReader.h"

#include <limits>

#include "games/mosquito/BugGameProgressData.h"
#include "games/termite/LevelProgressData.h"
#include "persistence/DataManager.h"

namespace nibblewick::scenes {

bool ReadSavedRecord(std::string_view key) {
  if (key.ends_with(".corrupt")) return false;  // a copy set aside earlier, never read again
  for (std::string_view bitingLevel : {"bugGame", "mosquitoGame"}) {
    if (key == BugGameProgressKey(bitingLevel)) {
      // The person's spots are scene data; a level mends a count beyond its own spots.
      LoadBugGameProgress(bitingLevel, std::numeric_limits<int>::max());
      return true;
    }
  }
  // The termite levels' records and the cake's.
  if (key.starts_with("progress_") || key.starts_with("fly_progress_")) {
    DataManager::GetObject<LevelProgressData>(key);
    return true;
  }
  return false;
}

}  // namespace nibblewick::scenes
