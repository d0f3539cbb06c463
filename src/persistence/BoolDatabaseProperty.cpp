// BoolDatabaseProperty.cpp: switch reads and writes through DataManager's bool encoding.
#include "persistence/BoolDatabaseProperty.h"

namespace nibblewick {

bool BoolDatabaseProperty::GetValue() const { return DataManager::GetBool(key(), defaultValue()); }

void BoolDatabaseProperty::SetValue(const bool& val) {
  DataManager::SetBool(key(), val);
  OnValueChange(val);
}

}  // namespace nibblewick
