// StaticData.h: the three feedback switches and the working copies of every mini-game's data,
// of the run whose game context is bound (see CoreState). The switches are created at first use,
// over the run's store.
#pragma once

#include <memory>
#include <vector>

#include "core/GameDataWrapper.h"
#include "persistence/BoolDatabaseProperty.h"

namespace nibblewick {

class StaticData {
 public:
  static BoolDatabaseProperty& soundPreferance();
  static BoolDatabaseProperty& musicPreferance();
  static BoolDatabaseProperty& hapticPreferance();
  // The working copies, published at start-up; shared with the records that bind them.
  static std::vector<std::shared_ptr<GameDataWrapper>>& gameDataWrappers();
};

}  // namespace nibblewick
