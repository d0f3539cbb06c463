// IGetCost.h: anything with a price for its next upgrade.
#pragma once

#include "currency/IdleCurrency.h"

namespace nibblewick {

class IGetCost {
 public:
  virtual ~IGetCost() = default;
  // The price of the next upgrade.
  virtual MyCurrency::IdleCurrency FinalCost() const = 0;
};

}  // namespace nibblewick
