// ProgressReset.cpp
#include "ui/ProgressReset.h"

#include "persistence/DataManager.h"

namespace nibblewick {

void RequestProgressReset() { DataManager::SetBool(IS_RESET_KEY, true); }

}  // namespace nibblewick
