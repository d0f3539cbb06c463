// FloatDatabaseProperty.cpp: float reads and writes through DataManager.
#include "persistence/FloatDatabaseProperty.h"

namespace nibblewick {

float FloatDatabaseProperty::GetValue() const { return DataManager::GetFloat(key(), defaultValue()); }

void FloatDatabaseProperty::SetValue(const float& val) {
  DataManager::SetFloat(key(), val);
  OnValueChange(val);
}

float FloatDatabaseProperty::AddToValue(const float& val) { return StoreSum(GetValue() + val); }

}  // namespace nibblewick
