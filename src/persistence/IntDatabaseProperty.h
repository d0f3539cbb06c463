// IntDatabaseProperty.h: a persistent 32-bit int (the game's level index and level number).
#pragma once

#include "persistence/DatabaseProperty.h"

namespace nibblewick {

class IntDatabaseProperty final : public DatabaseProperty<int> {
 public:
  using DatabaseProperty::DatabaseProperty;

  int GetValue() const override;
  void SetValue(const int& val) override;
  // Wraps around on overflow, as the saved counters always have, instead of being undefined.
  int AddToValue(const int& val) override;
};

}  // namespace nibblewick
