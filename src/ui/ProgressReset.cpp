// ProgressReset.cpp
#include "ui/ProgressReset.h"

#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick {

// Requesting only stores a flag; the start-up call reads it, with a missing flag counting as
// false, so without a request nothing is deleted.
void RequestProgressReset() { DataManager::SetBool(IS_RESET_KEY, true); }

bool ResetProgressIfRequested() {
  if (!DataManager::GetBool(IS_RESET_KEY, false)) return false;
  DataManager::DeleteAllData();
  DataManager::Save();
  DataManager::SetBool(IS_RESET_KEY, false);
  engine::Log::Info("saved progress reset");
  return true;
}

}  // namespace nibblewick
