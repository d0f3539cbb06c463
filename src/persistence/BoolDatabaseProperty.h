// BoolDatabaseProperty.h: a persistent switch stored as int 1 or 0 (sound, music, haptics).
#pragma once

#include "persistence/DatabaseProperty.h"

namespace nibblewick {

class BoolDatabaseProperty final : public DatabaseProperty<bool> {
 public:
  using DatabaseProperty::DatabaseProperty;

  // True only when the stored int is exactly 1.
  bool GetValue() const override;
  void SetValue(const bool& val) override;
  // Adding has no meaning for a switch: answers val, stores nothing, tells no listener.
  bool AddToValue(const bool& val) override { return val; }
};

}  // namespace nibblewick
