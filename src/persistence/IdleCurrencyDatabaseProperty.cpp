// IdleCurrencyDatabaseProperty.cpp: coin reads and writes through DataManager's save form.
#include "persistence/IdleCurrencyDatabaseProperty.h"

namespace nibblewick {

using MyCurrency::IdleCurrency;

IdleCurrency IdleCurrencyDatabaseProperty::GetValue() const {
  return DataManager::GetIdleCurrency(key(), defaultValue());
}

void IdleCurrencyDatabaseProperty::SetValue(const IdleCurrency& val) {
  DataManager::SetIdleCurrency(key(), val);
  OnValueChange(val);
}

IdleCurrency IdleCurrencyDatabaseProperty::AddToValue(const IdleCurrency& val) { return StoreSum(GetValue() + val); }

}  // namespace nibblewick
