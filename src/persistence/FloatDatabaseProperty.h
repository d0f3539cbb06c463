// FloatDatabaseProperty.h: a persistent 32-bit float. Complete, though the game has none.
#pragma once

#include "persistence/DatabaseProperty.h"

namespace nibblewick {

class FloatDatabaseProperty final : public DatabaseProperty<float> {
 public:
  using DatabaseProperty::DatabaseProperty;

  float GetValue() const override;
  void SetValue(const float& val) override;
  float AddToValue(const float& val) override;
};

}  // namespace nibblewick
