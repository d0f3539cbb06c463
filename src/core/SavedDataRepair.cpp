// SavedDataRepair.cpp: the start-up check that sets damaged saved coin amounts aside.
#include "core/SavedDataRepair.h"

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick {

bool SalvageUnreadableCoinAmount(const std::string& key) {
  if (!DataManager::HasKey(key)) return false;
  try {
    DataManager::GetIdleCurrency(key, MyCurrency::IdleCurrency::Zero());
    return false;
  } catch (const engine::FormatError&) {
    const std::string text = DataManager::GetString(key, "");
    engine::Log::Error(fmt::format("saved value of {} is damaged (\"{}\"); kept as {}.corrupt, using the default", key,
                                   text, key));
    DataManager::SetString(key + ".corrupt", text);
    DataManager::DeleteKey(key);
    return true;
  }
}

}  // namespace nibblewick
