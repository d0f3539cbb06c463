// IdleCurrencyDatabaseProperty.h: a persistent coin amount (each mini-game's coin total).
#pragma once

#include "currency/IdleCurrency.h"
#include "persistence/DatabaseProperty.h"

namespace nibblewick {

class IdleCurrencyDatabaseProperty final : public DatabaseProperty<MyCurrency::IdleCurrency> {
 public:
  using DatabaseProperty::DatabaseProperty;

  // Raises engine::FormatError, naming the key and the text, when the saved text is damaged.
  MyCurrency::IdleCurrency GetValue() const override;
  void SetValue(const MyCurrency::IdleCurrency& val) override;
  // The coin addition: a negative amount cannot take the total below zero.
  MyCurrency::IdleCurrency AddToValue(const MyCurrency::IdleCurrency& val) override;
};

}  // namespace nibblewick
