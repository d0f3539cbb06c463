// BaseButtonForGame.h: base of the two upgrade-track kinds; the gameplay screen holds every
// track through it. Tracks are owned by their game data record.
#pragma once

#include "core/IGetCost.h"

namespace nibblewick {

class BaseButtonForGame : public IGetCost {
 public:
  // Whether the track's button may be used (false at the track's last level).
  bool isButtonEnable = true;

  virtual void Load() = 0;
  virtual void Store() const = 0;
  virtual void DeleteData() const = 0;
  // Advances the track by one upgrade; does not store.
  virtual void IncrementCost() = 0;
};

}  // namespace nibblewick
