// IntDatabaseProperty.cpp: int reads and writes through DataManager.
#include "persistence/IntDatabaseProperty.h"

namespace nibblewick {

int IntDatabaseProperty::GetValue() const { return DataManager::GetInt(key(), defaultValue()); }

void IntDatabaseProperty::SetValue(const int& val) {
  // Stored before the event, so a listener that reads the property back gets the new value.
  DataManager::SetInt(key(), val);
  OnValueChange(val);
}

int IntDatabaseProperty::AddToValue(const int& val) {
  // Unsigned arithmetic wraps where signed overflow is undefined: 2147483647 + 1 comes back as
  // -2147483648.
  return StoreSum(static_cast<int>(static_cast<unsigned>(GetValue()) + static_cast<unsigned>(val)));
}

}  // namespace nibblewick
